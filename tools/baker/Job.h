#pragma once

#include "baker/Support.h"

namespace baker {

// Makes some files from one source.
struct Job {
    fs::path source;
    // The name of what it makes, which no other job may share.
    std::string name;
    // Stands for everything that the result depends on.
    std::string fingerprint;
    // Writes below the folder: "res/..." for the resource tree, packedIn("Sound.zip") / ... for an archive.
    std::function<void(const fs::path& folder)> make;
    // Another program does all the work, so the result outlasts a change to the baker.
    bool delegated = false;
    // The names of other jobs, whose results the game will look for when it loads this one's.
    std::vector<std::string> needs;
};

inline const fs::path packedFolder = "packed";

inline fs::path packedIn(const std::string& archive) {
    return packedFolder / archive;
}

} // namespace baker
