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

constexpr const char* NEXT = ".next";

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

bool succeeded(std::error_code error, const std::string& temporary, const std::string& path) {
    if (error) {
        ::unlink(temporary.c_str());
        logError("Cannot write %s: %s", path.c_str(), error.message().c_str());
    }
    return !error;
}

bool prepare(const std::string& temporary, std::string_view bytes, const std::string& path) {
    return succeeded(writeToDisk(temporary, bytes), temporary, path);
}

bool putInPlace(const std::string& temporary, const std::string& path) {
    std::error_code error;
    fs::rename(temporary, path, error);
    if (!error) {
        log("Wrote %s", path.c_str());
    }
    return succeeded(error, temporary, path);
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
    return prepare(temporary, bytes, path) && putInPlace(temporary, path);
}

// The pair counts as written from the moment at which the first file is in place.
bool Files::writePair(const std::string& first, std::string_view firstBytes, const std::string& second,
                      std::string_view secondBytes) {
    const auto firstNext = first + NEXT;
    const auto secondNext = second + NEXT;
    if (!prepare(firstNext, firstBytes, first) || !prepare(secondNext, secondBytes, second)) {
        ::unlink(firstNext.c_str());
        return false;
    }
    log("Wrote %s", secondNext.c_str());
    if (!putInPlace(firstNext, first)) {
        ::unlink(secondNext.c_str());
        return false;
    }
    return putInPlace(secondNext, second);
}

void Files::settlePair(const std::string& first, const std::string& second) {
    const auto firstNext = first + NEXT;
    const auto secondNext = second + NEXT;
    if (exists(firstNext)) {
        ::unlink(secondNext.c_str());
        ::unlink(firstNext.c_str());
    } else if (isFile(secondNext)) {
        putInPlace(secondNext, second);
    }
}

std::optional<std::string> Files::setAside(const std::string& path) {
    auto copy = path + ".damaged";
    for (int number = 2; exists(copy); ++number) {
        copy = path + ".damaged" + std::to_string(number);
    }
    std::error_code error;
    if (!fs::copy_file(path, copy, error)) {
        fs::rename(path, copy, error);
    }
    return error ? std::nullopt : std::optional(copy);
}

} // namespace engine
