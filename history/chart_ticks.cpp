#include "history/chart_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The multiple of `step` at or below `value` (at or above with `up`), counted from `origin`.
std::int64_t Align(std::int64_t value, std::int64_t step, std::int64_t origin, bool up) {
    const std::int64_t offset = value - origin;
    std::int64_t n = offset / step - (offset % step < 0 ? 1 : 0);
    if (up && n * step != offset) ++n;
    return origin + n * step;
}

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86'400;

// Round lengths of a time step; from a day on they are counted from a Monday.
constexpr std::array<std::int64_t, 22> kTimeSteps = {
    kMinute,    2 * kMinute, 5 * kMinute, 10 * kMinute, 15 * kMinute, 30 * kMinute,
    kHour,      2 * kHour,   3 * kHour,   6 * kHour,    12 * kHour,   kDay,
    2 * kDay,   7 * kDay,    14 * kDay,   28 * kDay,    56 * kDay,    91 * kDay,
    182 * kDay, 364 * kDay,  728 * kDay,  1820 * kDay,
};

// 1970-01-05, a Monday, at local noon: whole-day ticks fall on noons and weeks on Mondays.
constexpr std::int64_t kMondayNoon = 4 * kDay + 12 * kHour;

}  // namespace

std::vector<double> ValueTicks::Values() const {
    std::vector<double> values;
    const double scale = std::pow(10.0, decimals);
    for (int i = 0; i <= intervals; ++i) {
        values.push_back(std::round((low + i * step) * scale) / scale);
    }
    return values;
}

ValueTicks RoundValueTicks(double least, double most, int maxIntervals) {
    maxIntervals = std::max(2, maxIntervals);
    if (!(most > least)) most = least + 1;
    const double raw = (most - least) / maxIntervals;
    const int exponent = static_cast<int>(std::floor(std::log10(raw)));
    // 1, 2, 5, 10, 20, 50 … times 10^exponent: the first that fits is the shortest axis.
    for (int attempt = 0; attempt < 12; ++attempt) {
        const double step = std::pow(10.0, exponent + attempt / 3) *
                            std::array{1, 2, 5}[static_cast<std::size_t>(attempt % 3)];
        if (step < raw * (1 - 1e-9)) continue;
        // A hair of tolerance keeps a value that is a multiple already from gaining a step.
        const double first = std::floor(least / step + 1e-9);
        const double last = std::ceil(most / step - 1e-9);
        const int intervals = static_cast<int>(last - first);
        if (intervals > maxIntervals) continue;
        ValueTicks ticks;
        ticks.step = step;
        ticks.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
        // Rounded to what the labels write: 3 × 0.1 is a hair above 0.3.
        const double scale = std::pow(10.0, ticks.decimals);
        ticks.low = std::round(first * step * scale) / scale;
        ticks.high = std::round(last * step * scale) / scale;
        ticks.intervals = std::max(1, intervals);
        return ticks;
    }
    return {};
}

TimeTicks RoundTimeTicks(std::int64_t first, std::int64_t last, int utcOffset, int maxIntervals) {
    maxIntervals = std::max(2, maxIntervals);
    if (last < first) std::swap(first, last);
    if (last - first < kHour) {
        const std::int64_t middle = first + (last - first) / 2;
        first = middle - kHour / 2;
        last = first + kHour;
    }
    // In local seconds from here on.
    first += utcOffset;
    last += utcOffset;
    std::int64_t step = kTimeSteps.back();
    std::int64_t from = 0;
    std::int64_t to = 0;
    // Steps longer than a week start on the Monday before the first moment rather than at
    // whole multiples of themselves, which could leave most of a step empty.
    const std::int64_t firstMonday = Align(first, 7 * kDay, kMondayNoon, false);
    for (const std::int64_t length : kTimeSteps) {
        const std::int64_t origin = length > 7 * kDay ? firstMonday
                                    : length >= kDay  ? kMondayNoon
                                                      : 0;
        from = Align(first, length, origin, false);
        to = Align(last, length, origin, true);
        step = length;
        if ((to - from) / length <= maxIntervals) break;
    }
    TimeTicks ticks;
    ticks.from = from - utcOffset;
    ticks.to = to - utcOffset;
    ticks.intervals = static_cast<int>(std::max<std::int64_t>(1, (to - from) / step));
    if (step >= kDay) {
        ticks.labels = TimeLabels::kDate;
    } else {
        // One local day holds the whole axis when its last tick is no later than the next
        // midnight.
        const std::int64_t midnight = Align(from, kDay, 0, false);
        ticks.labels = to <= midnight + kDay ? TimeLabels::kTimeOfDay : TimeLabels::kDayAndTime;
    }
    return ticks;
}
