#pragma once

#include "baker/Support.h"
#include "rooms/mechanisms/Marks.h"

namespace baker {

// Checks that each of these screens holds what its mechanism reads by name, in the form that it reads, and that each
// marker of every screen is read by something. It reads the sources alone, so it runs at every bake whatever the
// cache holds.
void checkMarks(const fs::path& content, const std::vector<marks::Screen>& screens, Problems& problems);

} // namespace baker
