#pragma once

#include "engine/Backend.h"

#include <stop_token>

namespace engine {

/// Blocks until the transfer has ended or is stopped. "file://" followed by a path answers 200 or 404.
HttpResponse fetch(const std::string& url, const std::stop_token& stop);

} // namespace engine
