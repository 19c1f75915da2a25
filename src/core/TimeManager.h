/*
 * Offers the current time, formatted times and durations; every time is a count of epoch seconds,
 * and turns into local time only when it is formatted.
 */
#pragma once

#include "core/Singleton.h"

#include <cstdint>
#include <string>

/// The wall clock, in epoch seconds and as local time.
class TimeManager : public Singleton<TimeManager> {
public:
    // Patterns for strftime. "%w" in DATETIMECELL gives the weekday as a digit, with 0 for Sunday.
    struct formatList {
        static constexpr const char* DEFALUT = "%Y/%m/%d %H:%M:%S";
        static constexpr const char* DATETIME = "%H:%M";
        static constexpr const char* DATETIMECELL = "%m/%d(%w)";
        static constexpr const char* TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };
    static constexpr std::int64_t RELEASE_DATE = 1568776214;

    std::int64_t getCurrentTimeForInteger() const;
    std::string getCurrentTime(const char* format = formatList::DEFALUT) const;
    std::string toString(std::int64_t time, const char* format = formatList::DEFALUT) const;
    /// A duration, such as 1:02:05.
    std::string toTime(long seconds) const;

private:
    // Lets getInstance() reach the private constructor.
    friend Singleton;
    TimeManager();
};
