#pragma once

#include "core/Singleton.h"

#include <string>
#include <string_view>

/// At its creation, fetches each archive whose marker file is missing and unpacks it into the writable folder.
/// The game does not wait, and what fails is tried again at the next start.
class DownloadManager : public Singleton<DownloadManager> {
public:
    void download(const std::string& address);
    /// Writes a marker last, and only if all else could be written.
    void unzip(std::string_view archive);
    // Whether all of the archive has been unpacked.
    static bool hasSounds();
    static bool hasStrips();
    /// Whether a request is still unanswered.
    bool isBusy() const { return pending_ > 0; }

private:
    friend Singleton;
    DownloadManager();

    int pending_ = 0;
};
