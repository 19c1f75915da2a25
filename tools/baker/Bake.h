#pragma once

#include "baker/Support.h"

namespace baker {

struct BakeOptions {
    fs::path content;
    fs::path output;
    fs::path cache;
    fs::path fonts;
};

// Brings res/ and archives/ in the output folder up to date. Returns how many jobs had to be run.
int bake(const BakeOptions& options, Problems& problems);

} // namespace baker
