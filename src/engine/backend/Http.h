#pragma once

#include "engine/Backend.h"

#include <chrono>
#include <stop_token>

namespace engine {

/// A server that keeps a transfer alive with a byte now and then is given up on after so long. The game's largest
/// archive takes that long below some 20 kilobytes a second.
constexpr std::chrono::seconds LONGEST_TRANSFER = std::chrono::minutes(10);

/// Writes the body to a new file at `path`, and refuses more than `limit` bytes. Blocks until the transfer has ended,
/// is stopped, or has taken longer than `deadline`. "file://" followed by a path answers 200 or 404.
HttpResponse fetch(const std::string& url, const std::string& path, std::uint64_t limit, const std::stop_token& stop,
                   std::chrono::milliseconds deadline = LONGEST_TRANSFER);

} // namespace engine
