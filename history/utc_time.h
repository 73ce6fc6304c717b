/*
 * Turns a count of seconds since 1970 into a UTC date and time of day.
 */
#pragma once

#include <chrono>
#include <cstdint>

// A moment in UTC broken into calendar fields.
struct UtcTime {
    int year, month, day, hour, minute, second;
};

inline UtcTime UtcTimeOf(std::int64_t secondsSinceEpoch) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{secondsSinceEpoch}};
    // Rounds towards the past, so the time of day is never negative: -1 gives 31 December 1969,
    // 23:59:59.
    const sys_days date = floor<days>(moment);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> time{moment - date};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(unsigned(ymd.month())),
            static_cast<int>(unsigned(ymd.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}
