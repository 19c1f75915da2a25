#pragma once

#include "engine/Backend.h"

#include <stop_token>

namespace engine {

/// Writes the body to a new file at `path`, and refuses more than `limit` bytes. Blocks until the transfer has ended
/// or is stopped. "file://" followed by a path answers 200 or 404.
HttpResponse fetch(const std::string& url, const std::string& path, std::uint64_t limit, const std::stop_token& stop);

} // namespace engine
