// This week against the last: totals of runs long enough, and the keys that went better.
#include <gtest/gtest.h>

#include "fakes/layouts.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "practice/week_summary.h"

namespace {

// Tests the comparison of two weeks on two levels. ImprovedKeys is given tallies directly, to fix
// what counts as faster or missed less; SummariseWeeks reads runs recorded in an in-memory
// history, to fix which run falls in which week and what the totals are. Times are in seconds and
// are set back from one fixed present, so the edges of a week can be hit to the second.
const std::string kAnna = "Анна.5e884898da";
constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kNow = 1'797'368'400;

// Every hit is timed and misses carry no time: 20 hits at 300 ms are stored as 6000 ms over 20.
KeyStats Key(unsigned char ch, std::uint64_t hits, std::uint64_t misses, std::uint64_t meanMs) {
    return {ch, {hits, misses, hits * meanMs, hits}};
}

TEST(ImprovedKeys, FasterByATenthOrMissedAThirdLessAndAPointAtLeast) {
    struct Case {
        const char* name;
        KeyStats before, after;
        bool improved, faster, fewerMisses;
    };
    // From 300 ms a tenth faster is 270, so 271 fails. Misses of 2 in 20 falling to 1 in 20 halve;
    // 3 in 100 to 5 in 200 is only a sixth less; 6 in 500 to 5 in 1000 is more than half less but
    // only 0.7 of a point, so it fails too.
    const Case cases[] = {
        {"a tenth faster", Key('a', 20, 0, 300), Key('a', 20, 0, 270), true, true, false},
        {"not quite a tenth", Key('a', 20, 0, 300), Key('a', 20, 0, 271), false, false, false},
        {"misses 10 % to 5 %", Key('a', 18, 2, 300), Key('a', 19, 1, 300), true, false, true},
        {"misses 3 % to 2,5 %: not a third", Key('a', 97, 3, 300), Key('a', 195, 5, 300), false,
         false, false},
        {"misses 1,2 % to 0,5 %: under a point", Key('a', 494, 6, 300), Key('a', 995, 5, 300),
         false, false, false},
        {"both", Key('a', 18, 2, 300), Key('a', 20, 0, 200), true, true, true},
        {"slower", Key('a', 20, 0, 200), Key('a', 20, 0, 300), false, false, false},
        {"too few typings before", Key('a', 19, 0, 300), Key('a', 20, 0, 100), false, false, false},
        {"too few typings after", Key('a', 20, 0, 300), Key('a', 19, 0, 100), false, false, false},
    };
    for (const Case& c : cases) {
        // The 20 is the least number of typings on either side, misses included: 18 hits and 2
        // misses are enough, 19 hits are not.
        const std::vector<ImprovedKey> improved = ImprovedKeys({c.before}, {c.after}, 20);
        ASSERT_EQ(improved.size(), c.improved ? 1u : 0u) << c.name;
        if (!c.improved) continue;
        EXPECT_EQ(improved[0], (ImprovedKey{'a', c.faster, c.fewerMisses})) << c.name;
    }
    // Upper and lower case count together; keys of one week only are not compared.
    EXPECT_EQ(ImprovedKeys({Key(0xC0, 10, 0, 300), Key(0xE0, 10, 0, 300), Key('b', 20, 0, 300)},
                           {Key(0xE0, 20, 0, 250), Key('c', 20, 0, 100)}, 20),
              (std::vector<ImprovedKey>{{0xE0, true, false}}));
}

// GoogleTest builds the fixture anew for each test, so each starts with an empty history.
class WeekSummaryTest : public ::testing::Test {
  protected:
    // The totals are set apart from the key figures and need not agree with them. Without chars, a
    // run adds to the week's totals but brings no keys to compare.
    void Run(std::int64_t at, int characters, int errors, std::int64_t ms,
             std::vector<CharFigures> chars = {}, Layout layout = RuLayout()) {
        RunRecord run = LessonRun(kAnna, 1, at, 100, 1, RunOutcome::kPassed, layout);
        run.characters = characters;
        run.errors = errors;
        run.durationMs = ms;
        RunFigures figures;
        figures.chars = std::move(chars);
        history.Record(run, std::move(figures));
    }
    static CharFigures Char(unsigned char ch, std::uint64_t hits, std::uint64_t misses,
                            std::uint64_t meanMs) {
        return {ch, Key(ch, hits, misses, meanMs).tally, {}};
    }

    SqliteRunHistory history{":memory:"};
};

TEST_F(WeekSummaryTest, TheLastSevenDaysUpToNowAgainstTheSevenBefore) {
    Run(kNow - 15 * kDay, 900, 90, 60'000);                              // before both weeks
    // One second older than seven days is already last week; the run at exactly seven days, two
    // lines down, still belongs to this one.
    Run(kNow - 7 * kDay - 1, 300, 9, 90'000, {Char(0xE0, 30, 0, 300)});  // last week
    Run(kNow - 10 * kDay, 100, 1, 30'000, {Char('o', 18, 2, 200)}, UsLayout());
    Run(kNow - 7 * kDay, 200, 2, 40'000, {Char(0xC0, 10, 0, 250)});  // this week, "А"
    Run(kNow - kDay, 3, 4, 2'000);                                   // 7 typed: too short
    // A run at the very moment of asking counts. Its 10 hits on "а" join the 10 on "А" from the
    // Russian run, 20 in all.
    Run(kNow, 400, 4, 80'000, {Char(0xE0, 10, 0, 250), Char('o', 20, 0, 200)}, UsLayout());

    const WeekSummary summary = SummariseWeeks(history, kAnna, kNow);
    // Two runs: 200 + 400 characters, 2 + 4 errors, 40 + 80 seconds. The short run leaves no
    // trace, not even its 4 errors.
    EXPECT_EQ(summary.thisWeek, (RunTotals{2, 600, 6, 120'000}));
    EXPECT_EQ(summary.lastWeek, (RunTotals{2, 400, 10, 120'000}));
    // 600 characters in two minutes are 300 a minute; last week's 10 errors in 400 characters are
    // 2.5 %.
    EXPECT_DOUBLE_EQ(*summary.thisWeek.SpeedCpm(), 300);
    EXPECT_DOUBLE_EQ(*summary.lastWeek.ErrorPercent(), 2.5);
    // "а" 300 ms to 250 ms (its upper case and the US layout's keys count with it);
    // "o" missed 10 % of the time, then never.
    EXPECT_EQ(summary.improved,
              (std::vector<ImprovedKey>{{'o', false, true}, {0xE0, true, false}}));
}

TEST_F(WeekSummaryTest, AWeekWithoutRunsComparesNoKeys) {
    Run(kNow - 3 * kDay, 300, 3, 60'000, {Char(0xE0, 30, 0, 300)});
    const WeekSummary summary = SummariseWeeks(history, kAnna, kNow);
    EXPECT_EQ(summary.thisWeek.runs, 1);
    EXPECT_EQ(summary.lastWeek, RunTotals{});
    EXPECT_TRUE(summary.improved.empty());
    // A learner with no runs gets zero totals, not a failure.
    EXPECT_EQ(SummariseWeeks(history, "nobody.", kNow).thisWeek, RunTotals{});
}

}  // namespace
