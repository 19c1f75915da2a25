#pragma once

#include "core/Singleton.h"

#include <cstdint>
#include <string>

/// At its creation, looks on another thread whether all that the game needs of each archive is unpacked in the
/// writable folder, and else fetches the archive and unpacks it there. The game does not wait, and what fails is
/// tried again at the next start.
class DownloadManager : public Singleton<DownloadManager> {
public:
    /// Well above the largest archive that the game ships, of some ten megabytes.
    static constexpr std::uint64_t LARGEST_DOWNLOAD = 128 << 20;
    static constexpr std::uint64_t LARGEST_ENTRY = 64 << 20;
    /// All of an archive's entries together.
    static constexpr std::uint64_t LARGEST_UNPACKED = 256 << 20;
    /// Pictures, sounds and fonts hardly shrink in an archive. A larger entry that shrank more is refused.
    static constexpr std::uint64_t SMALL_ENTRY = 1 << 20;
    static constexpr std::uint64_t MOST_SHRUNK = 20;

    // Whether all of the archive has been unpacked.
    static bool hasSounds();
    static bool hasStrips();
    /// Whether an archive is still being looked at, fetched or unpacked.
    bool isBusy() const { return pending_ > 0; }

    /// One of those that the game knows.
    struct Archive;

private:
    friend Singleton;

    DownloadManager();
    void download(const Archive& archive, const std::string& address, bool fontsLoad);

    int pending_ = 0;
};
