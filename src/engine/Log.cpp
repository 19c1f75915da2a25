/*
 * Formats printf-style messages and passes them to one replaceable sink that all threads share.
 * log() and logError() differ only in the level they give to emit(), which formats before it takes
 * the lock.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

void printErrors(LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

// Worker threads log too.
struct Channel {
    // Recursive, so that a sink may itself log on the same thread without a deadlock.
    std::recursive_mutex mutex;
    LogSink sink = printErrors;
};

Channel& channel() {
    // Never destroyed, since the destructors of other statics may log.
    static auto* const instance = new Channel;
    return *instance;
}

void emit(LogLevel level, const char* format, std::va_list arguments) {
    std::va_list measured;
    // Measuring uses up a list, so it gets a copy. "Loading %s" with "a.json" measures 14, and the
    // second pass is given 15 for the closing zero. A failed measurement is negative and counts as
    // 0.
    va_copy(measured, arguments);
    std::string message(static_cast<std::size_t>(std::max(0, std::vsnprintf(nullptr, 0, format, measured))), '\0');
    va_end(measured);
    std::vsnprintf(message.data(), message.size() + 1, format, arguments);

    const std::scoped_lock lock(channel().mutex);
    if (channel().sink) {
        channel().sink(level, message);
    }
}

} // namespace

void log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    emit(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    emit(LogLevel::Error, format, arguments);
    va_end(arguments);
}

// An empty sink silences the log.
LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(channel().mutex);
    return std::exchange(channel().sink, std::move(sink));
}

} // namespace engine
