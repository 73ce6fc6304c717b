#pragma once

#include <cstdint>
#include <vector>

// Where a chart's axis starts and ends and where its ticks fall, so that every tick is a round
// value its label writes exactly.

// A value axis from `low` to `high` in `intervals` steps of 1, 2 or 5 times a power of ten.
struct ValueTicks {
    double low = 0;
    double high = 1;
    double step = 1;
    int intervals = 1;  // the ticks are one more
    int decimals = 0;   // the fewest that write every tick exactly

    // The ticks from `low` to `high`, each rounded to `decimals`.
    std::vector<double> Values() const;
};

// The shortest round axis that holds `least`..`most` in at most `maxIntervals` steps (2 or
// more). An empty span (`most` not above `least`) is taken as one unit above `least`.
ValueTicks RoundValueTicks(double least, double most, int maxIntervals);

// How a time axis labels its ticks.
enum class TimeLabels {
    kTimeOfDay,   // "14:30": every tick within one day
    kDayAndTime,  // "16.12 14:00": ticks hours apart over several days
    kDate,        // "16.12.26": ticks whole days apart
};

// A time axis in UTC seconds from `from` to `to` in `intervals` equal steps, each step a round
// length (minutes, hours, days, weeks), its ticks on round local times: whole minutes or hours,
// and noon for whole days (so that the date under a tick holds across a change of daylight
// saving time); steps of a week or more from a Monday.
struct TimeTicks {
    std::int64_t from = 0;
    std::int64_t to = 0;
    int intervals = 1;
    TimeLabels labels = TimeLabels::kDate;
};

// The shortest such axis that holds `first`..`last` in at most `maxIntervals` steps (2 or
// more); a span under an hour is widened to an hour about its middle. `utcOffset` is the local
// time's offset from UTC in seconds.
TimeTicks RoundTimeTicks(std::int64_t first, std::int64_t last, int utcOffset, int maxIntervals);
