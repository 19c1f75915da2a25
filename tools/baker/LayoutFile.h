#pragma once

#include "baker/Layout.h"

namespace baker {

// A layout as the game loads it.
struct LayoutFile {
    LayoutFile(const std::string& name, const Layout& layout);

    std::string json;
    // The cut pictures by the names that the layout gives them.
    std::map<std::string, std::string> pictures;
};

} // namespace baker
