#include "replay/TemporaryFolder.h"

#include "replay/Script.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace replay {
namespace {

/// In memory where it can be: every save and every unpacked file waits for the disk.
std::filesystem::path parent() {
    const char* memory = "/dev/shm";
    std::error_code error;
    constexpr std::uintmax_t ROOM = std::uintmax_t{2} << 30;
    const bool usable = ::access(memory, W_OK) == 0 && std::filesystem::space(memory, error).available > ROOM;
    return usable && !std::getenv("TMPDIR") ? memory : std::filesystem::temp_directory_path();
}

} // namespace

TemporaryFolder::TemporaryFolder() : path_(parent() / "tressolin-replay-XXXXXX") {
    if (!::mkdtemp(path_.data())) {
        throw Failure("cannot create " + path_);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace replay
