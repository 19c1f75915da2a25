#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace engine {

class Files {
public:
    Files(std::string contentRoot, std::string writableFolder);

    /// Relative to the content root. Earlier folders win.
    void addSearchPath(std::string_view folder);
    /// The full path of a file on the search paths, or of a full path that exists.
    std::optional<std::string> find(std::string_view name) const;
    /// Ends with a slash.
    const std::string& writablePath() const { return writable_; }

    static bool exists(const std::string& path);
    /// Whether the name is taken, also by a link that leads nowhere.
    static bool isTaken(const std::string& path);
    static std::optional<std::string> read(const std::string& path);
    /// At most `limit` bytes from the start of a regular file, and whether there were more. Never waits for a pipe.
    /// A link is followed only if `throughLink`.
    static std::optional<std::string> read(const std::string& path, std::uintmax_t limit, bool& cutShort,
                                           bool throughLink = true);
    static bool createFolder(const std::string& path);
    /// A new file in place of whatever had the name, which is never followed if it is a link. -1 on failure.
    static int create(const std::string& path);
    /// All or nothing: writes a temporary file, flushes it to disk and renames it. Logs a failure.
    static bool write(const std::string& path, std::string_view bytes);
    /// Flushes to disk all that was written on the file system of this folder.
    static bool flushAll(const std::string& folder);
    /// Both files or neither, provided that settlePair() runs before they are next read.
    static bool writePair(const std::string& first, std::string_view firstBytes, const std::string& second,
                          std::string_view secondBytes);
    /// Finishes or undoes a writePair() that was broken off. A waiting second file takes its place only if
    /// `readsWhole` accepts its bytes; else it is set aside, and the file before it stays.
    static void settlePair(const std::string& first, const std::string& second,
                           const std::function<bool(std::string_view bytes)>& readsWhole);
    /// Keeps a copy of a damaged file beside it, and gives the copy's path. What cannot be read, a link, and a very
    /// large file are moved there.
    static std::optional<std::string> setAside(const std::string& path);

private:
    std::string contentRoot_;
    std::string writable_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> found_;
};

/// A file that is written in parts beside its place, and appears there only once it is finished.
class Draft {
public:
    explicit Draft(std::string path, std::string_view suffix = ".tmp");
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    /// Removes what is not finished.
    ~Draft();

    bool append(std::string_view bytes);
    /// Closes it, after a flush to disk if `durable`. Logs a failure.
    bool close(bool durable = true);
    /// Renames a closed draft into its place. Logs a failure.
    bool place();
    const std::string& temporary() const { return temporary_; }

private:
    bool fail(std::error_code error);

    std::string path_;
    std::string temporary_;
    int file_ = -1;
    std::error_code error_;
    bool closed_ = false;
    bool placed_ = false;
};

} // namespace engine
