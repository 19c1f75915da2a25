/*
 * Finds content files along the search paths and replaces files through drafts. A Draft collects
 * bytes under a temporary name, and place() renames it over the target after a successful close(),
 * so a half-written file does not take the target's name. writePair() does this for two files that
 * belong together, and settlePair() later completes or discards a pair that was interrupted.
 * Failures are logged and come back as false or an empty optional.
 */
#include "engine/Files.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks the unfinished files of a pair. settlePair() recognises an interrupted write by this name
// alone.
constexpr const char* NEXT = ".next";
/// A larger damaged file is moved aside, not copied.
constexpr std::uintmax_t LARGEST_COPY = 16 << 20;

// An empty folder stays empty, as a lone slash would turn a relative name into one at the root.
std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) {
        folder += '/';
    }
    return folder;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

/// Not through a link.
bool isPlainFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

// Has to be called right after the failure, before another call overwrites errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        logError("Cannot write %s: %s", to.c_str(), error.message().c_str());
        ::unlink(from.c_str());
        return false;
    }
    log("Wrote %s", to.c_str());
    return true;
}

} // namespace

Files::Files(std::string contentRoot, std::string writableFolder)
    : contentRoot_(withSlash(std::move(contentRoot))), writable_(withSlash(std::move(writableFolder))) {}

void Files::addSearchPath(std::string_view folder) {
    // An absolute folder takes the place of the content root here, by the rules of the path
    // operator.
    auto path = withSlash((fs::path(contentRoot_) / folder).string());
    if (std::ranges::find(searchPaths_, path) == searchPaths_.end()) {
        searchPaths_.push_back(std::move(path));
        // A name found in the content root before may now be in the new folder, which comes ahead
        // of the root.
        found_.clear();
    }
}

std::optional<std::string> Files::find(std::string_view name) const {
    const std::string key(name);
    if (name.starts_with('/')) {
        return isFile(key) ? std::optional(key) : std::nullopt;
    }
    // Only hits are remembered, so a file that was missing is looked for again each time. A
    // remembered path is not checked again.
    if (const auto known = found_.find(key); known != found_.end()) {
        return known->second;
    }
    // The folders are tried in the order in which they were added, and the content root comes
    // last.
    const auto folder = std::ranges::find_if(searchPaths_, [&](const auto& path) { return isFile(path + key); });
    auto path = (folder != searchPaths_.end() ? *folder : contentRoot_) + key;
    if (!isFile(path)) {
        return std::nullopt;
    }
    return found_[key] = std::move(path);
}

bool Files::exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Unlike exists(), this also counts a link that leads nowhere, since such a name is not free
// either.
bool Files::isTaken(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> Files::read(const std::string& path) {
    bool cutShort = false;
    return read(path, std::numeric_limits<std::uintmax_t>::max(), cutShort);
}

std::optional<std::string> Files::read(const std::string& path, std::uintmax_t limit, bool& cutShort,
                                       bool throughLink) {
    // One handle for the test and the reading, so that nothing can be swapped in between. A pipe would never end.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (throughLink ? 0 : O_NOFOLLOW));
    if (file < 0) {
        return std::nullopt;
    }
    std::optional<std::string> read;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        const auto size = static_cast<std::uintmax_t>(status.st_size);
        // A file over the limit still gives its first `limit` bytes, and the flag tells the caller
        // that more was there.
        cutShort = size > limit;
        std::string bytes(std::min(size, limit), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const auto count = ::read(file, bytes.data() + done, bytes.size() - done);
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else if (count == 0 || errno != EINTR) {
                break;
            }
        }
        // A file that shrank while it was read comes up short and gives nothing.
        if (done == bytes.size()) {
            read = std::move(bytes);
        }
    }
    ::close(file);
    return read;
}

bool Files::createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Asked separately, because create_directories() also returns false for a folder that is
    // already there.
    return fs::is_directory(path, error);
}

int Files::create(const std::string& path) {
    // A folder of that name stays, and the file cannot be made.
    ::unlink(path.c_str());
    // The caller owns the descriptor. O_EXCL makes the call fail if something has taken the name
    // since the unlink.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool Files::write(const std::string& path, std::string_view bytes) {
    Draft draft(path);
    // Stops at the first failure, and the target then keeps its old content.
    return draft.append(bytes) && draft.close() && draft.place();
}

bool Files::flushAll(const std::string& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Flushes the whole file system that holds the folder, not just the folder.
    const bool flushed = handle >= 0 && ::syncfs(handle) == 0;
    if (!flushed) {
        logError("Cannot flush %s: %s", folder.c_str(), lastError().message().c_str());
    }
    if (handle >= 0) {
        ::close(handle);
    }
    return flushed;
}

// The pair counts as written from the moment at which the first file is in place.
bool Files::writePair(const std::string& first, std::string_view firstBytes, const std::string& second,
                      std::string_view secondBytes) {
    Draft firstNext(first, NEXT);
    Draft secondNext(second, NEXT);
    // Both files are complete before either is renamed, so what remains after this is two renames.
    if (!firstNext.append(firstBytes) || !firstNext.close() || !secondNext.append(secondBytes) || !secondNext.close()) {
        return false;
    }
    log("Wrote %s", secondNext.temporary().c_str());
    return firstNext.place() && secondNext.place();
}

void Files::settlePair(const std::string& first, const std::string& second,
                       const std::function<bool(std::string_view bytes)>& readsWhole) {
    const auto firstNext = first + NEXT;
    const auto secondNext = second + NEXT;
    // The first file was not yet in place, so the pair does not count and both halves go. The
    // second half has to go first: if this is interrupted between the two, the first half still
    // marks the pair as void. The other way round, a lone second half would look like a pair to
    // complete.
    if (isTaken(firstNext)) {
        ::unlink(secondNext.c_str());
        ::unlink(firstNext.c_str());
        return;
    }
    if (!isPlainFile(secondNext)) {
        return;
    }
    // The file before it is sound, and half a step is worth more than a damaged table.
    bool large = false;
    // Only the second half is left, so the first file is in place and this rename completes the
    // pair. A file over the copy limit is treated as damaged without being tested.
    if (const auto bytes = read(secondNext, LARGEST_COPY, large); bytes && !large && readsWhole(*bytes)) {
        rename(secondNext, second);
        return;
    }
    const std::string copy = setAside(secondNext).value_or("nowhere");
    ::unlink(secondNext.c_str());
    logError("%s is damaged and does not replace %s: it is kept at %s", secondNext.c_str(), second.c_str(),
             copy.c_str());
}

// Gives the path of the copy. A small file is copied and the original stays; a link, a large file
// or an unreadable one is moved. The names tried are "x.damaged", then "x.damaged2", "x.damaged3"
// and so on.
std::optional<std::string> Files::setAside(const std::string& path) {
    auto copy = path + ".damaged";
    for (int number = 2; isTaken(copy); ++number) {
        copy = path + ".damaged" + std::to_string(number);
    }
    std::error_code error;
    const bool link = fs::is_symlink(fs::symlink_status(path, error));
    bool large = false;
    if (const auto bytes = link ? std::nullopt : read(path, LARGEST_COPY, large); bytes && !large) {
        Draft draft(copy);
        return draft.append(*bytes) && draft.close() && draft.place() ? std::optional(copy) : std::nullopt;
    }
    fs::rename(path, copy, error);
    return error ? std::nullopt : std::optional(copy);
}

Draft::Draft(std::string path, std::string_view suffix)
    : path_(std::move(path)), temporary_(path_ + std::string(suffix)), file_(Files::create(temporary_)) {
    // The constructor does not throw. The error is kept, and append(), close() and place() then
    // return false.
    if (file_ < 0) {
        fail(lastError());
    }
}

Draft::~Draft() {
    if (file_ >= 0) {
        ::close(file_);
    }
    // A draft given up without an error still has its temporary file, which is removed here.
    if (!placed_ && !error_) {
        ::unlink(temporary_.c_str());
    }
}

bool Draft::append(std::string_view bytes) {
    while (!bytes.empty() && !error_) {
        // A write may take only part of the bytes, so the view shrinks until nothing is left. An
        // interrupted call is repeated.
        if (const auto written = ::write(file_, bytes.data(), bytes.size()); written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            fail(lastError());
        }
    }
    return !error_;
}

bool Draft::close(bool durable) {
    // Flushed before place() can rename it, so that the final name does not come to stand for
    // bytes that have not reached the disk.
    if (!error_ && durable && ::fsync(file_) != 0) {
        fail(lastError());
    }
    // The descriptor is forgotten before the result is known, so the destructor cannot close it a
    // second time.
    if (file_ >= 0 && ::close(std::exchange(file_, -1)) != 0 && !error_) {
        fail(lastError());
    }
    closed_ = !error_;
    return closed_;
}

bool Draft::place() {
    placed_ = closed_ && rename(temporary_, path_);
    return placed_;
}

bool Draft::fail(std::error_code error) {
    // The first error is kept and logged; later ones usually follow from it.
    if (!error_) {
        error_ = error;
        logError("Cannot write %s: %s", path_.c_str(), error.message().c_str());
        if (file_ >= 0) {
            ::unlink(temporary_.c_str());
        }
    }
    return false;
}

} // namespace engine
