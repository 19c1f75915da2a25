#pragma once

#include <optional>
#include <string>
#include <string_view>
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
    static std::optional<std::string> read(const std::string& path);
    static bool createFolder(const std::string& path);
    /// All or nothing: writes a temporary file, flushes it to disk and renames it. Logs a failure.
    static bool write(const std::string& path, std::string_view bytes);
    /// Both files or neither, provided that settlePair() runs before they are next read.
    static bool writePair(const std::string& first, std::string_view firstBytes, const std::string& second,
                          std::string_view secondBytes);
    /// Finishes or undoes a writePair() that was broken off.
    static void settlePair(const std::string& first, const std::string& second);
    /// Keeps a copy of a damaged file beside it, and gives the copy's path. What cannot be read is moved there.
    static std::optional<std::string> setAside(const std::string& path);

private:
    std::string contentRoot_;
    std::string writable_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> found_;
};

} // namespace engine
