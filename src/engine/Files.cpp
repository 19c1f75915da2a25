#include "engine/Files.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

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

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return lastError();
    }
    std::error_code error;
    while (!bytes.empty() && !error) {
        if (const auto written = ::write(file, bytes.data(), bytes.size()); written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            error = lastError();
        }
    }
    if (!error && ::fsync(file) != 0) {
        error = lastError();
    }
    if (::close(file) != 0 && !error) {
        error = lastError();
    }
    return error;
}

} // namespace

Files::Files(std::string contentRoot, std::string writableFolder)
    : contentRoot_(withSlash(std::move(contentRoot))), writable_(withSlash(std::move(writableFolder))) {}

void Files::addSearchPath(std::string_view folder) {
    auto path = withSlash((fs::path(contentRoot_) / folder).string());
    if (std::ranges::find(searchPaths_, path) == searchPaths_.end()) {
        searchPaths_.push_back(std::move(path));
        found_.clear();
    }
}

std::optional<std::string> Files::find(std::string_view name) const {
    const std::string key(name);
    if (name.starts_with('/')) {
        return isFile(key) ? std::optional(key) : std::nullopt;
    }
    if (const auto known = found_.find(key); known != found_.end()) {
        return known->second;
    }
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

std::optional<std::string> Files::read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool Files::createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool Files::write(const std::string& path, std::string_view bytes) {
    const auto temporary = path + ".tmp";
    auto error = writeToDisk(temporary, bytes);
    if (!error) {
        fs::rename(temporary, path, error);
    }
    if (error) {
        ::unlink(temporary.c_str());
        logError("Cannot write %s: %s", path.c_str(), error.message().c_str());
    }
    return !error;
}

std::optional<std::string> Files::setAside(const std::string& path) {
    auto copy = path + ".damaged";
    for (int number = 2; exists(copy); ++number) {
        copy = path + ".damaged" + std::to_string(number);
    }
    std::error_code error;
    return fs::copy_file(path, copy, error) ? std::optional(copy) : std::nullopt;
}

} // namespace engine
