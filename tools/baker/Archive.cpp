/*
 * Packs a folder into a zip whose bytes depend on the names, order and contents of its files, not
 * on their times or permissions. The zip is written as a draft first, and replaces the archive
 * only if the two differ.
 */
#include "baker/Archive.h"

#include <zip.h>

#include <ctime>

namespace baker {
namespace {

// A zip holds local time, so this reads the same in every time zone.
time_t fixedTime() {
    // Years count from 1900 and months from 0, so this is noon on 1 January 2000.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

void addEntry(zip_t* zip, const fs::path& file, const std::string& name) {
    constexpr zip_uint32_t plainFileMode = 0100644U << 16;
    zip_source_t* source = zip_source_file(zip, file.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // A successful zip_file_add takes over the source; after a failure it is still ours to
        // free.
        zip_source_free(source);
        throw Error(zip_strerror(zip));
    }
    zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(zip, index, fixedTime(), 0);
    zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, plainFileMode);
}

void writeZip(const fs::path& folder, const fs::path& archive) {
    const auto files = filesUnder(folder);
    if (files.empty()) {
        // libzip writes no empty archive, which is just the closing record.
        writeFile(archive, "PK\5\6" + std::string(18, '\0'));
        return;
    }
    // If anything throws before the close, zip_discard drops the archive without writing it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) {
        throw Error("cannot write " + archive.string());
    }
    for (const auto& file : files) {
        addEntry(zip.get(), file, file.lexically_relative(folder));
    }
    // The files are read and written only here, so they must stay in place until now. After a
    // failure the handle is still open, for the message and for the discard.
    if (zip_close(zip.get()) != 0) {
        throw Error(zip_strerror(zip.get()));
    }
    static_cast<void>(zip.release()); // closing has freed it
}

} // namespace

void packArchive(const fs::path& folder, const fs::path& archive) {
    fs::create_directories(archive.parent_path());
    // Lying beside the archive, the draft can be renamed over it in one step.
    const fs::path draft = archive.string() + ".draft";
    writeZip(folder, draft);
    if (fs::exists(archive) && readFile(archive) == readFile(draft)) {
        fs::remove(draft);
    } else {
        fs::rename(draft, archive);
    }
}

} // namespace baker
