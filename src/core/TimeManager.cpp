/*
 * Formats the backend's wall clock as local time through strftime, and durations by plain
 * division.
 */
#include "core/TimeManager.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <array>
#include <ctime>

namespace {

// Pads 0 to 9 only; negative and longer numbers keep their own width.
std::string twoDigits(long number) {
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

TimeManager::TimeManager() {
    engine::log("現在 %ld", static_cast<long>(getCurrentTimeForInteger()));
    engine::log("\nリリース日 %s\n", toString(RELEASE_DATE).c_str());
}

std::int64_t TimeManager::getCurrentTimeForInteger() const {
    return engine::backend().wallClock();
}

std::string TimeManager::getCurrentTime(const char* format) const {
    return toString(getCurrentTimeForInteger(), format);
}

std::string TimeManager::toString(std::int64_t time, const char* format) const {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 255> text{};
    // strftime returns 0 when the text does not fit the array, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

std::string TimeManager::toTime(long seconds) const {
    // 36005 seconds give 10:00:05. Hours are not padded and do not wrap at 24.
    return std::to_string(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}
