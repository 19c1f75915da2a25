#pragma once

#include "baker/Bitmap.h"
#include "baker/Support.h"

namespace baker {

struct SheetOptions {
    fs::path content;
    // Names of screens or pictures, SVG files, or folders of them.
    std::vector<std::string> subjects;
    bool all = false;
    bool boxes = false;
    double scale = 0.75;
    double width = 2000;
};

// Screens and pictures side by side with their names, drawn straight from the sources.
Bitmap drawContactSheet(const SheetOptions& options, Problems& problems);

} // namespace baker
