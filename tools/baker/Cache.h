#pragma once

#include "baker/Job.h"

#include <atomic>

namespace baker {

// The results of jobs, a folder for each, named after what went into it. Many builds may share it at once.
class Cache {
public:
    explicit Cache(fs::path folder);

    static std::string keyOf(const Job& job);
    // The folder with the job's results; runs the job if there is none yet.
    fs::path fetch(const Job& job);
    int jobsRun() const { return jobsRun_; }

private:
    fs::path folder_;
    std::atomic<int> jobsRun_ = 0;
};

// Keeps other threads and processes out of the file's business while it lives.
class FileLock {
public:
    explicit FileLock(const fs::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor_;
};

} // namespace baker
