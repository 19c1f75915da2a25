/*
 * Keeps the results of jobs in folders named by a digest, and runs a job only if its folder is
 * missing.
 */
#include "baker/Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace baker {

FileLock::FileLock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0) {
        throw Error("cannot lock " + file.string());
    }
}

FileLock::~FileLock() {
    // Closing the descriptor gives up the lock; the file itself stays.
    close(descriptor_);
}

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_ / "locks");
}

std::string Cache::keyOf(const Job& job) {
    return digest((job.delegated ? "" : BAKER_VERSION) + job.name + '\n' + job.fingerprint);
}

fs::path Cache::fetch(const Job& job) {
    const std::string key = keyOf(job);
    fs::path entry = folder_ / key;
    // Taken before the check, so of several builds wanting the same entry one makes it and the
    // others find it.
    const FileLock lock(folder_ / "locks" / key);
    if (!fs::exists(entry)) {
        // An entry appears whole or not at all.
        const fs::path draft = folder_ / (key + ".draft");
        // Clears what an interrupted run may have left.
        fs::remove_all(draft);
        fs::create_directory(draft);
        job.make(draft);
        fs::rename(draft, entry);
        ++jobsRun_;
    }
    return entry;
}

} // namespace baker
