#pragma once

#include "baker/Cache.h"
#include "baker/Content.h"

namespace baker {

// Everything there is to bake. The jobs refer to the content and the cache. Without a font folder, no fonts.
std::vector<Job> planJobs(const Content& content, const fs::path& fonts, Cache& cache, Problems& problems);

} // namespace baker
