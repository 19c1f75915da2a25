#pragma once

#include "baker/Support.h"
#include "rooms/mechanisms/Marks.h"

#include <optional>

namespace baker {

struct BakeOptions {
    fs::path content;
    fs::path output;
    fs::path cache;
    fs::path fonts;
    // The screens whose mechanisms read marks, and what they read; without them, no marks are checked.
    std::optional<std::vector<marks::Screen>> marks;
};

// Brings res/ and archives/ in the output folder up to date. Returns how many jobs had to be run.
int bake(const BakeOptions& options, Problems& problems);

} // namespace baker
