// Chart axes: round steps, ticks whose labels write them exactly, time ticks on round local
// times.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "history/chart_ticks.h"

namespace {

// Checks how chart axes are laid out, for values through RoundValueTicks and for moments through
// RoundTimeTicks. Each function gets a table with the exact axis expected, then a sweep over many
// spans that tests rules instead of fixed numbers. Label prints a tick with the decimals the axis
// asks for, so the sweep can parse it back and compare it with the tick. Moments are UTC seconds
// and the zone is passed in as an offset, so the machine's own time zone plays no part.
std::string Label(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

TEST(ValueTicks, AxesEndOnTheFirstRoundStepThatHoldsTheValues) {
    struct Case {
        double least, most;
        int maxIntervals;
        double low, high, step;
        int decimals;
    };
    // The axis takes the smallest step of 1, 2 or 5 times a power of ten that needs no more than
    // maxIntervals. For 0 to 1.2 with five allowed, a step of 0.2 would need six intervals, so 0.5
    // is taken and the axis ends at 1.5. For 3 to 17 with four, a step of 5 runs from 0 to 20.
    const Case cases[] = {
        {0, 0.99, 5, 0, 1.0, 0.2, 1},     // a finger chart that read "0 0 1 1 1"
        {0, 9.2, 5, 0, 10, 2, 0},         // and one that read "0 2 5 7 9"
        {0, 1.2, 5, 0, 1.5, 0.5, 1},      //
        {0, 10, 5, 0, 10, 2, 0},          // a multiple of the step gains none
        {0, 330, 6, 0, 400, 100, 0},      // speeds
        {0, 0.034, 5, 0, 0.04, 0.01, 2},  //
        {3, 17, 4, 0, 20, 5, 0},          // a low end off the step
        {0, 0, 5, 0, 1, 0.2, 1},          // nothing to show
        {0, 133, 6, 0, 150, 50, 0},       // a share of errors well past 100 %
    };
    for (const Case& c : cases) {
        const ValueTicks t = RoundValueTicks(c.least, c.most, c.maxIntervals);
        const std::string name = std::to_string(c.least) + ".." + std::to_string(c.most);
        EXPECT_DOUBLE_EQ(t.low, c.low) << name;
        EXPECT_DOUBLE_EQ(t.high, c.high) << name;
        EXPECT_DOUBLE_EQ(t.step, c.step) << name;
        EXPECT_EQ(t.decimals, c.decimals) << name;
        // Rounded because steps such as 0.2 have no exact binary form: a quotient a hair under 5
        // would be cut to 4 by a plain cast.
        EXPECT_EQ(t.intervals, static_cast<int>(std::lround((c.high - c.low) / c.step))) << name;
    }
}

// Over many spans: the axis holds the values, keeps to the number of steps, and its labels are
// all different and read back as the ticks they stand for.
TEST(ValueTicks, EveryLabelWritesItsTickExactly) {
    const double highs[] = {0.004, 0.05, 0.34, 0.99, 1,   1.01, 2.5, 7.3,  9.99,
                            12.5,  33,   99,   100,  133, 260,  999, 1234, 5e4};
    for (const double most : highs) {
        // With 0.3 the low end lies above zero, so rounding it down is tested along with rounding
        // the high end up.
        for (const double share : {0.0, 0.3}) {
            for (int maxIntervals = 2; maxIntervals <= 8; ++maxIntervals) {
                const double least = most * share;
                const ValueTicks t = RoundValueTicks(least, most, maxIntervals);
                const std::string name = std::to_string(least) + ".." + std::to_string(most) +
                                         " in " + std::to_string(maxIntervals);
                EXPECT_LE(t.low, least) << name;
                EXPECT_GE(t.high, most) << name;
                EXPECT_LE(t.intervals, maxIntervals) << name;
                // Dividing by its own power of ten leaves the leading digit of the step: 0.2 has
                // the logarithm -0.7, floored to -1, and 0.2 / 0.1 gives 2. The comparison needs a
                // tolerance since these powers are inexact.
                const double mantissa = t.step / std::pow(10.0, std::floor(std::log10(t.step)));
                EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                            std::abs(mantissa - 5) < 1e-9)
                    << name << " step " << t.step;
                const std::vector<double> values = t.Values();
                // Both ends carry a tick, hence one value more than there are intervals.
                ASSERT_EQ(values.size(), static_cast<std::size_t>(t.intervals + 1)) << name;
                std::set<std::string> labels;
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const std::string label = Label(values[i], t.decimals);
                    labels.insert(label);
                    EXPECT_NEAR(std::strtod(label.c_str(), nullptr), t.low + i * t.step,
                                t.step * 1e-9)
                        << name << " tick " << i;
                }
                EXPECT_EQ(labels.size(), values.size()) << name;
                // And no fewer decimals would do.
                if (t.decimals > 0) {
                    // One decimal fewer must either merge two labels or move one off its tick.
                    // With ticks 0, 0.5, 1 and 1.5, no decimals print 0.5 as a whole number, so
                    // the label no longer reads back as its tick.
                    std::set<std::string> shorter;
                    for (const double v : values) shorter.insert(Label(v, t.decimals - 1));
                    bool exact = shorter.size() == values.size();
                    for (const double v : values) {
                        exact = exact &&
                                std::abs(std::strtod(Label(v, t.decimals - 1).c_str(), nullptr) -
                                         v) < t.step * 1e-9;
                    }
                    EXPECT_FALSE(exact) << name;
                }
            }
        }
    }
}

// Seconds, the unit of the moments and of the zone offset alike.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kMsk = 3 * kHour;  // Moscow, no daylight saving time
// 2026-12-16 00:00 Moscow time, a Wednesday (UTC seconds).
constexpr std::int64_t kMidnight = 1'797'368'400;

TEST(TimeTicks, RoundLocalTimesAndLabelsThatFitTheSpan) {
    struct Case {
        const char* name;
        std::int64_t first, last;
        std::int64_t from, to;
        int intervals;
        TimeLabels labels;
    };
    const std::int64_t m = kMidnight;
    // The working day runs from 9:12 to 17:40 and gets an axis from 8:00 to 18:00 in five steps of
    // two hours. The single run at 14:03 has no span of its own and gets 13:30 to 14:40 in seven
    // steps of ten minutes. The month starts on a Wednesday, so its axis goes back to Monday noon
    // and covers 35 days in five weeks.
    const Case cases[] = {
        {"a working day", m + 9 * kHour + 720, m + 17 * kHour + 2400, m + 8 * kHour, m + 18 * kHour,
         5, TimeLabels::kTimeOfDay},
        {"one run, widened to an hour", m + 14 * kHour + 180, m + 14 * kHour + 180,
         m + 13 * kHour + 1800, m + 14 * kHour + 2400, 7, TimeLabels::kTimeOfDay},
        {"over midnight", m - 2 * kHour, m + 2 * kHour, m - 2 * kHour, m + 2 * kHour, 4,
         TimeLabels::kDayAndTime},
        {"three days", m + 10 * kHour, m + 2 * kDay + 20 * kHour, m, m + 3 * kDay, 6,
         TimeLabels::kDayAndTime},
        {"four days: days at noon", m + 10 * kHour, m + 3 * kDay + 20 * kHour, m - 12 * kHour,
         m + 4 * kDay + 12 * kHour, 5, TimeLabels::kDate},
        {"twelve days: every other noon", m + 10 * kHour, m + 12 * kDay, m - 12 * kHour,
         m + 13 * kDay + 12 * kHour, 7, TimeLabels::kDate},
        {"a month: weeks from Monday noon", m + 10 * kHour, m + 30 * kDay, m - kDay - 12 * kHour,
         m + 33 * kDay + 12 * kHour, 5, TimeLabels::kDate},
    };
    for (const Case& c : cases) {
        const TimeTicks t = RoundTimeTicks(c.first, c.last, static_cast<int>(kMsk), 7);
        // Failures print hours from kMidnight, which can be compared with the table; raw seconds
        // could not.
        EXPECT_EQ(t.from, c.from) << c.name << " from " << (t.from - m) / 3600.0 << " h";
        EXPECT_EQ(t.to, c.to) << c.name << " to " << (t.to - m) / 3600.0 << " h";
        EXPECT_EQ(t.intervals, c.intervals) << c.name;
        EXPECT_EQ(t.labels, c.labels) << c.name;
    }
}

TEST(TimeTicks, LongSpansStepByWholeDaysFromMondayNoons) {
    const std::int64_t spans[] = {3 * kDay, 20 * kDay, 100 * kDay, 500 * kDay, 3000 * kDay};
    // The offset can change the local date: the first moment is 07:00 on Wednesday in Moscow but
    // 23:00 on Tuesday at five hours behind UTC.
    for (const int offset : {0, static_cast<int>(kMsk), -5 * 3600}) {
        for (const std::int64_t span : spans) {
            const std::int64_t first = kMidnight + 7 * kHour;
            const TimeTicks t = RoundTimeTicks(first, first + span, offset, 6);
            const std::string name =
                std::to_string(span / kDay) + " days at " + std::to_string(offset);
            EXPECT_LE(t.from, first) << name;
            EXPECT_GE(t.to, first + span) << name;
            // Stops the test here, because the step below is a division by this count.
            ASSERT_GE(t.intervals, 1) << name;
            EXPECT_LE(t.intervals, 6) << name;
            const std::int64_t step = (t.to - t.from) / t.intervals;
            EXPECT_EQ((t.to - t.from) % t.intervals, 0) << name;
            // Steps shorter than a day fall on hours, so the noon and Monday rules do not hold for
            // them.
            if (step < kDay) continue;
            EXPECT_EQ(t.labels, TimeLabels::kDate) << name;
            EXPECT_EQ(step % kDay, 0) << name;
            const std::int64_t local = t.from + offset;
            EXPECT_EQ(((local % kDay) + kDay) % kDay, 12 * kHour) << name;
            // Only steps of whole weeks must start on a Monday; a step of two days may start on
            // another weekday. Monday 14 December 2026 is day 20801, and 20801 - 4 = 20797 divides
            // by 7.
            if (step % (7 * kDay) == 0) {
                // 1970-01-01 was a Thursday: Mondays are 4 days on.
                EXPECT_EQ(((local / kDay - 4) % 7 + 7) % 7, 0) << name;
                // The Monday before the first moment, not a step before it.
                EXPECT_GT(t.from, first - 7 * kDay) << name;
            }
        }
    }
}

}  // namespace
