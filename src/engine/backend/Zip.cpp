/*
 * Reads zip archives through libzip. readZip() opens one and hands it to an Archive, which owns it
 * and locks its mutex for the whole of each listing or read.
 */
#include "engine/backend/Zip.h"

#include "engine/backend/Handle.h"

#include <zip.h>

#include <array>
#include <mutex>

namespace engine {
namespace {

class Archive : public ZipReader {
public:
    explicit Archive(zip_t* zip) : zip_(zip) {}

    std::vector<Entry> entries() const override {
        const std::scoped_lock lock(mutex_);
        std::vector<Entry> entries;
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip_.get(), 0); ++i) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(zip_.get(), i, 0, &stat) == 0 && (stat.valid & ZIP_STAT_NAME) != 0) {
                entries.push_back({stat.name, stat.size, stat.comp_size});
            }
        }
        return entries;
    }

    // `take` runs with the mutex held, so it must not call this archive again. It gets each block
    // before the checksum is known: what it gathered counts only once this returns true. False
    // stands alike for a missing entry, a failed read and a `take` that declined more.
    bool read(const std::string& name, const Take& take) const override {
        const std::scoped_lock lock(mutex_);
        const Handle<zip_file_t, zip_fclose> file(zip_fopen(zip_.get(), name.c_str(), 0));
        if (!file) {
            return false;
        }
        // To the end, not to the stated size: only there is the checksum tested.
        std::array<char, 65536> block{};
        zip_int64_t count = 0;
        while ((count = zip_fread(file.get(), block.data(), block.size())) > 0) {
            if (!take({block.data(), static_cast<std::size_t>(count)})) {
                return false;
            }
        }
        // At the end the count is 0; an error, a wrong checksum among them, makes it negative.
        return count == 0;
    }

private:
    Handle<zip_t, zip_discard> zip_;
    /// An archive is read on one thread at a time.
    mutable std::mutex mutex_;
};

} // namespace

std::unique_ptr<ZipReader> readZip(const std::string& path) {
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    return zip ? std::make_unique<Archive>(zip) : nullptr;
}

} // namespace engine
