#pragma once

#include "baker/Support.h"

namespace baker {

// Zips the files below a folder. The same files give the same bytes, and an archive that has them is left alone.
void packArchive(const fs::path& folder, const fs::path& archive);

} // namespace baker
