#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

/// Content or a caller is broken, and the game cannot go on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LogLevel { Info, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
/// Something is missing or failed, and the game goes on without it.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Gives back the sink that it replaces. The first one prints errors to stderr and drops the rest.
LogSink setLogSink(LogSink sink);

} // namespace engine
