// The history store on a database in memory: what goes in comes out, sums add up, the
// periods, filters and tables the statistics window asks for.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <stdexcept>

#include "fakes/layouts.h"
#include "history/run_collector.h"
#include "history/sqlite_run_history.h"
#include "history_builders.h"

namespace {

const std::string kAnna = "Анна.5e884898da";
const std::string kBoris = "Boris.";
constexpr std::int64_t kDay = 86'400;
// This is 3,200 seconds past midnight UTC, so kT0 - 1 falls on the same UTC day as kT0, while kT0
// + kDay - 1 already falls on the next one.
constexpr std::int64_t kT0 = 1'796'000'000;  // 2026-11-30, a block of days begins the next day

// GoogleTest builds a new fixture for each test, so each begins with an empty store and no test
// sees another's runs.
class RunHistoryTest : public ::testing::Test {
  protected:
    // A SQLite database in memory lasts as long as its connection, so it goes away with the
    // fixture.
    SqliteRunHistory history{":memory:"};

    // One lesson run of Anna's at each time, each with figures of its own; returns them.
    std::vector<std::pair<std::int64_t, RunFigures>> RecordAt(std::span<const std::int64_t> times) {
        std::vector<std::pair<std::int64_t, RunFigures>> recorded;
        int n = 0;
        for (const std::int64_t t : times) {
            // Text, speed and missed position change with n, so that a run wrongly added or left
            // out shifts the sums. The texts go "aca", "abca", "abcca" and round again, at 100,
            // 110, 120 ms and so on.
            const std::string text = std::string("abc").substr(0, 1 + n % 3) + "ca";
            RunFigures figures = Typing(text, 100 + 10 * n, {static_cast<std::size_t>(n % 4)});
            history.Record(LessonRun(kAnna, 1, t, 100, 1, RunOutcome::kPassed), figures);
            // The figures are moved away only after Record has used them; the other order would
            // store emptied figures.
            recorded.emplace_back(t, std::move(figures));
            ++n;
        }
        return recorded;
    }
};

TEST_F(RunHistoryTest, ARecordedRunReadsBackWhole) {
    // The finish times rise by a minute from run to run, because the whole array is compared below
    // with a list ordered oldest first. The file name holds Cyrillic letters, a comma, quotes and
    // a line break, which must all come back unchanged.
    const RunRecord runs[] = {
        LessonRun(kAnna, 7, kT0, 187.5, 1.25, RunOutcome::kPassed),
        FileRun(kAnna, "\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE, \"2\"\n.txt", kT0 + 60),
        DrillRun(kAnna, kT0 + 120),
        LessonRun(kAnna, 8, kT0 + 180, 99.9, 30, RunOutcome::kErrorLimit, UsLayout()),
    };
    for (const RunRecord& run : runs) history.Record(run, Typing("abc", 100));
    history.Record(LessonRun(kBoris, 1, kT0, 50, 0, RunOutcome::kPacer), {});

    EXPECT_EQ(history.Runs(kAnna, {}), std::vector<RunRecord>(std::begin(runs), std::end(runs)));
    EXPECT_EQ(history.Runs(kBoris, {}).size(), 1u);
    // A profile without runs gives empty lists, not an error.
    EXPECT_TRUE(history.Runs("nobody.", {}).empty());
    EXPECT_TRUE(history.KeyStatistics("nobody.", RuLayout(), {}).empty());
}

TEST_F(RunHistoryTest, RunsAreListedOldestFirstImportedFirstAndFiltered) {
    // Recorded out of order on purpose. The drill and the second run of lesson 2 both finish at
    // kT0 + 20, and the one recorded first is listed first. The imported runs go in last yet head
    // the list, as they have no finish time.
    history.Record(LessonRun(kAnna, 2, kT0 + 50, 100, 1, RunOutcome::kPassed), {});
    history.Record(FileRun(kAnna, "a.txt", kT0 + 10), {});
    history.Record(LessonRun(kAnna, 3, kT0 + 30, 100, 1, RunOutcome::kFailed), {});
    history.Record(DrillRun(kAnna, kT0 + 20), {});
    history.Record(LessonRun(kAnna, 2, kT0 + 20, 100, 1, RunOutcome::kStopped), {});
    history.ImportOldResults(kAnna, kCourse, RuLayout(), {{1, 80, 2}, {2, 90, 3}});

    // Each run named by its source and lesson, in the order listed.
    const auto listed = [&](RunFilter filter) {
        std::vector<std::string> names;
        for (const RunRecord& run : history.Runs(kAnna, filter)) {
            names.push_back(std::string(WordOf(run.source.kind)) +
                            std::to_string(run.source.lesson) +
                            (run.finishedAt ? "" : "(imported)"));
        }
        return names;
    };
    using K = RunFilter::Kind;
    EXPECT_EQ(listed({K::kAll, 0}),
              (std::vector<std::string>{"lesson1(imported)", "lesson2(imported)", "file0", "drill0",
                                        "lesson2", "lesson3", "lesson2"}));
    EXPECT_EQ(listed({K::kLessons, 0}),
              (std::vector<std::string>{"lesson1(imported)", "lesson2(imported)", "lesson2",
                                        "lesson3", "lesson2"}));
    // The second field of the filter is the lesson wanted, and it matches imported runs as well as
    // typed ones.
    EXPECT_EQ(listed({K::kOneLesson, 2}),
              (std::vector<std::string>{"lesson2(imported)", "lesson2", "lesson2"}));
    EXPECT_EQ(listed({K::kFiles, 0}), (std::vector<std::string>{"file0"}));
    EXPECT_EQ(listed({K::kDrills, 0}), (std::vector<std::string>{"drill0"}));
}

TEST_F(RunHistoryTest, KeyAndPairFiguresAddUpOverRunsOfOneLayout) {
    // The last argument of Typing lists the positions missed before they were hit, counted from 0.
    // In "abab" that is the first 'b'; in "ba" below it is both letters.
    history.Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), Typing("abab", 100, {1}));
    history.Record(LessonRun(kAnna, 1, kT0 + 3 * kDay, 100, 1, RunOutcome::kPassed),
                   Typing("ba", 300, {0, 1}));
    history.Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed, UsLayout()),
                   Typing("zz", 100));
    history.Record(LessonRun(kBoris, 1, kT0, 100, 1, RunOutcome::kPassed), Typing("aaa", 5));

    // 'a' has 2 hits from "abab" and 1 from "ba". Its first hit in "abab" is untimed, so its time
    // is 100 + 300 = 400 over 2 hits. 'b' opens "ba", so that hit is untimed and its time stays
    // 100 + 100 = 200, while its misses are 1 + 1.
    EXPECT_EQ(history.KeyStatistics(kAnna, RuLayout(), {}),
              (std::vector<KeyStats>{{'a', {3, 1, 400, 2}}, {'b', {3, 2, 200, 2}}}));
    // The miss on the opening 'b' of "ba" belongs to no pair, so a-b has 1 miss where 'b' alone
    // has 2.
    EXPECT_EQ(history.PairStatistics(kAnna, RuLayout(), {}),
              (std::vector<PairStats>{{'a', 'b', {2, 1, 200, 2}}, {'b', 'a', {2, 1, 400, 2}}}));
    EXPECT_EQ(history.KeyStatistics(kAnna, UsLayout(), {}),
              (std::vector<KeyStats>{{'z', {2, 0, 100, 1}}}));
    // Three hits in a row of one key make two pairs of that key with itself, 5 ms each.
    EXPECT_EQ(history.PairStatistics(kBoris, RuLayout(), {}),
              (std::vector<PairStats>{{'a', 'a', {2, 0, 10, 2}}}));
}

// Runs spread over days and blocks of days: figures from any moment on are those of the runs
// finished at or after it, summed the slow way here.
TEST_F(RunHistoryTest, FiguresSinceAMomentCountExactlyTheRunsFromThen) {
    // Times sit on and one second beside the day steps, and further out by weeks, so that sums
    // kept by day or by longer blocks are entered at their edges as well as inside.
    const std::int64_t times[] = {kT0 - 40 * kDay,
                                  kT0 - 1,
                                  kT0,
                                  kT0 + 1,
                                  kT0 + kDay - 1,
                                  kT0 + kDay,
                                  kT0 + 2 * kDay + 5,
                                  kT0 + 31 * kDay,
                                  kT0 + 33 * kDay,
                                  kT0 + 70 * kDay};
    const auto recorded = RecordAt(times);
    // The moments include no limit, one before the first run, the exact second of several runs and
    // the second after, and one past the last run, where both lists must be empty.
    const std::optional<std::int64_t> sinces[] = {std::nullopt,    kT0 - 100 * kDay,
                                                  kT0 - 40 * kDay, kT0 - 40 * kDay + 1,
                                                  kT0 - 1,         kT0,
                                                  kT0 + 1,         kT0 + 2,
                                                  kT0 + kDay,      kT0 + kDay - 1,
                                                  kT0 + 32 * kDay, kT0 + 33 * kDay,
                                                  kT0 + 70 * kDay, kT0 + 71 * kDay};
    for (const auto since : sinces) {
        std::map<unsigned char, KeyTally> keys;
        std::map<std::pair<unsigned char, unsigned char>, KeyTally> pairs;
        for (const auto& [t, figures] : recorded) {
            // A run finished exactly at the moment counts; one finished a second earlier does not.
            if (since && t < *since) continue;
            for (const CharFigures& c : figures.chars) keys[c.expected] += c.tally;
            for (const PairStats& p : figures.pairs) pairs[{p.previous, p.ch}] += p.tally;
        }
        // The maps iterate in order of character code, and of previous then current key for pairs,
        // so the comparison also fixes the row order of the store's answers.
        std::vector<KeyStats> expectedKeys;
        for (const auto& [ch, tally] : keys) expectedKeys.push_back({ch, tally});
        std::vector<PairStats> expectedPairs;
        for (const auto& [pair, tally] : pairs) {
            expectedPairs.push_back({pair.first, pair.second, tally});
        }
        // -1 stands for "no limit" in the failure message only; no moment tested has that value.
        const std::int64_t shown = since.value_or(-1);
        EXPECT_EQ(history.KeyStatistics(kAnna, RuLayout(), since), expectedKeys) << shown;
        EXPECT_EQ(history.PairStatistics(kAnna, RuLayout(), since), expectedPairs) << shown;
    }
}

// The same runs between two moments: the first day's and the last day's runs one by one, the
// days between from their sums; runs of the other layout and profile stay out.
TEST_F(RunHistoryTest, FiguresBetweenTwoMomentsCountExactlyTheRunsFinishedThen) {
    const std::int64_t times[] = {kT0 - 8 * kDay,
                                  kT0 - 1,
                                  kT0,
                                  kT0 + 1,
                                  kT0 + kDay - 1,
                                  kT0 + kDay,
                                  kT0 + 3 * kDay + 5,
                                  kT0 + 7 * kDay,
                                  kT0 + 7 * kDay + 100};
    const auto recorded = RecordAt(times);
    // Both runs finish at kT0 + 2, inside several of the spans, so a query that forgot the layout
    // or the profile would pick up 'z' or additional 'a' hits.
    history.Record(LessonRun(kAnna, 1, kT0 + 2, 100, 1, RunOutcome::kPassed, UsLayout()),
                   Typing("zzz", 100));
    history.Record(LessonRun(kBoris, 1, kT0 + 2, 100, 1, RunOutcome::kPassed), Typing("aaa", 5));

    // The start is included and the end is not: kT0 - 7 * kDay to kT0 finds just the run at kT0 -
    // 1. The span from kT0 + 2 to kT0 + kDay - 1 holds none of the recorded runs, though the other
    // layout and the other profile have one there. A span that ends before it starts, or where it
    // starts, gives an empty list.
    const std::pair<std::int64_t, std::int64_t> spans[] = {
        {kT0 - 7 * kDay, kT0},     {kT0, kT0 + 7 * kDay}, {kT0 + 1, kT0 + 7 * kDay + 1},
        {kT0 - 1, kT0 + 1},        {kT0, kT0 + kDay},     {kT0 - 8 * kDay, kT0 + 8 * kDay},
        {kT0 + 2, kT0 + kDay - 1}, {kT0 + kDay, kT0},     {kT0 + 5, kT0 + 5},
    };
    for (const auto& [from, until] : spans) {
        std::map<unsigned char, KeyTally> keys;
        for (const auto& [t, figures] : recorded) {
            if (t < from || t >= until) continue;
            for (const CharFigures& c : figures.chars) keys[c.expected] += c.tally;
        }
        std::vector<KeyStats> expected;
        for (const auto& [ch, tally] : keys) expected.push_back({ch, tally});
        // The message shows both ends as seconds from kT0, which are easier to match with the
        // table than full times.
        EXPECT_EQ(history.KeyStatisticsBetween(kAnna, RuLayout(), from, until), expected)
            << from - kT0 << ".." << until - kT0;
    }
    EXPECT_TRUE(history.KeyStatisticsBetween("nobody.", RuLayout(), kT0, kT0 + kDay).empty());
}

TEST_F(RunHistoryTest, TotalsSumTheRunsFinishedInASpanThatWereLongEnough) {
    // Overrides the builder's counts and duration, since the totals are summed from these three
    // fields and not from the speed and error rate passed to LessonRun.
    const auto run = [&](std::int64_t at, int characters, int errors, std::int64_t ms) {
        RunRecord r = LessonRun(kAnna, 1, at, 100, 1, RunOutcome::kPassed);
        r.characters = characters;
        r.errors = errors;
        r.durationMs = ms;
        return r;
    };
    history.Record(run(kT0 - 1, 300, 3, 60'000), {});
    history.Record(run(kT0, 200, 4, 30'000), {});
    history.Record(run(kT0 + kDay, 19, 0, 5'000), {});      // 19 typed: too short
    history.Record(run(kT0 + kDay + 1, 15, 5, 4'000), {});  // 20 typed: counted
    history.Record(run(kT0 + 7 * kDay, 100, 0, 10'000), {});
    history.Record(DrillRun(kBoris, kT0), {});
    history.ImportOldResults(kAnna, kCourse, RuLayout(), {{1, 80, 2}});

    // The length compared with the minimum is characters plus errors: 19 + 0 falls short of 20,
    // while 15 + 5 reaches it. That leaves 200 + 15 = 215 characters, 4 + 5 = 9 errors and 30,000
    // + 4,000 ms. The run at kT0 + 7 * kDay is out because the end is not included.
    EXPECT_EQ(history.Totals(kAnna, kT0, kT0 + 7 * kDay, 20), (RunTotals{2, 215, 9, 34'000}));
    // With no minimum the run of 19 characters joins in, making 234 characters and 39,000 ms. The
    // imported result still stays out, as it has no finish time to place it in a span.
    EXPECT_EQ(history.Totals(kAnna, kT0, kT0 + 7 * kDay, 0), (RunTotals{3, 234, 9, 39'000}));
    // One second more at both ends brings in the two outer runs: 300 + 200 + 15 + 100 = 615
    // characters.
    EXPECT_EQ(history.Totals(kAnna, kT0 - 1, kT0 + 7 * kDay + 1, 20),
              (RunTotals{4, 615, 12, 104'000}));
    EXPECT_EQ(history.Totals(kAnna, kT0 + 2 * kDay, kT0 + 7 * kDay, 20), RunTotals{});
    EXPECT_EQ(history.Totals("nobody.", kT0, kT0 + kDay, 20), RunTotals{});

    const RunTotals week{2, 215, 9, 34'000};
    // Speed is characters per minute over the summed time, about 379 here, not a mean of the runs'
    // speeds. The error rate is errors per hundred characters, 9 in 215 or about 4.19.
    EXPECT_DOUBLE_EQ(*week.SpeedCpm(), 215 * 60'000.0 / 34'000);
    EXPECT_DOUBLE_EQ(*week.ErrorPercent(), 900.0 / 215);
    // Without characters or time there is nothing to divide by, so both give no value instead of
    // zero.
    EXPECT_FALSE(RunTotals{}.SpeedCpm());
    EXPECT_FALSE(RunTotals{}.ErrorPercent());
}

TEST_F(RunHistoryTest, TheCourseTableHasAttemptsBestLastAndFirstPass) {
    // The imported result counts as an attempt, so lesson 1 has 1 + 5 = 6.
    history.ImportOldResults(kAnna, kCourse, RuLayout(), {{1, 120, 4}});
    history.Record(LessonRun(kAnna, 1, kT0 + 10, 300, 9, RunOutcome::kStopped), {});
    history.Record(LessonRun(kAnna, 1, kT0 + 20, 150, 2, RunOutcome::kPassed), {});
    history.Record(LessonRun(kAnna, 1, kT0 + 30, 150, 1, RunOutcome::kFailed), {});
    history.Record(LessonRun(kAnna, 1, kT0 + 40, 160, 2, RunOutcome::kPassed), {});
    history.Record(LessonRun(kAnna, 1, kT0 + 50, 80, 2, RunOutcome::kPacer), {});
    history.Record(LessonRun(kAnna, 3, kT0 + 5, 200, 50, RunOutcome::kErrorLimit), {});
    // Lesson 2 is typed here in another course and below by another profile, so the table for this
    // course must show no row for it.
    RunRecord otherCourse = LessonRun(kAnna, 2, kT0, 100, 0, RunOutcome::kPassed);
    otherCourse.source.course = "English";
    history.Record(otherCourse, {});
    history.Record(LessonRun(kBoris, 2, kT0, 100, 0, RunOutcome::kPassed), {});

    // The best result has to be a pass: the 300 was stopped and the 150 with 1 percent of errors
    // failed, so 160 wins. The last result is simply the latest by finish time, whatever its
    // outcome. The first pass is the time of the first timed one, kT0 + 20, since the imported
    // result has no time. Lesson 3 was tried but not passed, so it has a last result and neither a
    // best nor a first pass.
    EXPECT_EQ(
        history.CourseTable(kAnna, kCourse),
        (std::vector<CourseRow>{
            {1, 6, LessonResult{160, 2, RunOutcome::kPassed},
             LessonResult{80, 2, RunOutcome::kPacer}, kT0 + 20},
            {3, 1, std::nullopt, LessonResult{200, 50, RunOutcome::kErrorLimit}, std::nullopt},
        }));
    EXPECT_EQ(history.CourseTable(kAnna, "English").size(), 1u);
}

TEST_F(RunHistoryTest, OldResultsAreImportedOncePerProfile) {
    EXPECT_TRUE(
        history.ImportOldResults(kAnna, kCourse, RuLayout(), {{1, 101.5, 2.25}, {2, 99, 0}}));
    // The second import is refused whole and changes nothing: the 500 does not show up in the runs
    // compared below.
    EXPECT_FALSE(history.ImportOldResults(kAnna, kCourse, RuLayout(), {{1, 500, 0}}));
    // An empty import succeeds and still uses up the profile's one import, so the next call for
    // Boris returns false even though it brings a result.
    EXPECT_TRUE(history.ImportOldResults(kBoris, kCourse, RuLayout(), {}));
    EXPECT_FALSE(history.ImportOldResults(kBoris, kCourse, RuLayout(), {{1, 1, 1}}));

    RunRecord first = LessonRun(kAnna, 1, std::nullopt, 101.5, 2.25, RunOutcome::kImported);
    // An old result holds just a speed and an error rate, so counts and duration read back as
    // zero; the builder's values are cleared to match.
    first.characters = first.errors = 0;
    first.durationMs = 0;
    RunRecord second = LessonRun(kAnna, 2, std::nullopt, 99, 0, RunOutcome::kImported);
    second.characters = second.errors = 0;
    second.durationMs = 0;
    EXPECT_EQ(history.Runs(kAnna, {}), (std::vector<RunRecord>{first, second}));
    EXPECT_TRUE(history.Runs(kBoris, {}).empty());
    EXPECT_EQ(history.LastLayout(kAnna), std::nullopt) << "imported runs were never typed here";
}

// The keys typed instead of others add up over the runs of one layout from a moment on, the
// most frequent first for each key; per run they come in the order Runs() lists the runs.
TEST_F(RunHistoryTest, TheKeysTypedInsteadAddUpOverRunsAndAreListedPerRun) {
    // Builds figures from misses alone. The mistyped keys are still kept without a single hit, and
    // FiguresByLayout hands them over in the form RecordRun takes.
    auto typos = [](std::initializer_list<std::pair<char, char>> misses, Layout layout) {
        RunCollector collector;
        for (const auto& [expected, typed] : misses) {
            collector.Miss(static_cast<unsigned char>(expected), static_cast<unsigned char>(typed),
                           layout);
        }
        return collector.FiguresByLayout();
    };
    history.RecordRun(LessonRun(kAnna, 1, kT0 + 10, 100, 1, RunOutcome::kPassed),
                      typos({{'o', 'l'}, {'o', 'a'}, {'e', 'r'}}, RuLayout()));
    history.RecordRun(LessonRun(kAnna, 2, kT0, 100, 1, RunOutcome::kPassed),
                      typos({{'o', 'l'}, {'o', 'l'}, {'o', 'p'}}, RuLayout()));
    history.RecordRun(LessonRun(kAnna, 3, kT0 + 20, 100, 1, RunOutcome::kPassed, UsLayout()),
                      typos({{'o', 'a'}, {'o', 'a'}, {'o', 'a'}, {'o', 'a'}}, UsLayout()));
    history.RecordRun(LessonRun(kBoris, 1, kT0, 100, 1, RunOutcome::kPassed),
                      typos({{'o', 'a'}}, RuLayout()));
    history.RecordRun(LessonRun(kAnna, 4, kT0 + 30, 100, 1, RunOutcome::kPassed), {});
    using C = Confusion;
    // For 'o', 'l' comes first with 1 + 2 = 3; 'a' and 'p' tie at 1 and follow in order of code.
    // The expected keys themselves go by code, so 'e' stands before 'o' though it has fewer
    // misses.
    EXPECT_EQ(history.Confusions(kAnna, RuLayout(), std::nullopt),
              (std::vector<C>{{'e', 'r', 1}, {'o', 'l', 3}, {'o', 'a', 1}, {'o', 'p', 1}}));
    // From kT0 + 5 the run of lesson 2, finished at kT0, drops out, and 'l' falls from 3 to 1. It
    // now ties with 'a', which therefore moves ahead.
    EXPECT_EQ(history.Confusions(kAnna, RuLayout(), kT0 + 5),
              (std::vector<C>{{'e', 'r', 1}, {'o', 'a', 1}, {'o', 'l', 1}}));
    EXPECT_EQ(history.Confusions(kAnna, UsLayout(), std::nullopt), (std::vector<C>{{'o', 'a', 4}}));
    EXPECT_TRUE(history.Confusions("Nobody.", RuLayout(), std::nullopt).empty());
    // Lesson 2 comes first because it finished first, though it was recorded second. Runs of both
    // layouts are listed, and the run without misses keeps an empty entry, so the position in this
    // list still matches the position in Runs().
    EXPECT_EQ(history.ConfusionsByRun(kAnna),
              (std::vector<std::vector<C>>{{{'o', 'l', 2}, {'o', 'p', 1}},
                                           {{'e', 'r', 1}, {'o', 'a', 1}, {'o', 'l', 1}},
                                           {{'o', 'a', 4}},
                                           {}}));
}

// The changes of language add up over the runs from a moment on, whatever layout each was
// switched to.
TEST_F(RunHistoryTest, TheSwitchesOfLayoutAddUpOverRuns) {
    // Stores one run that has figures in two layouts, each with its own count of switches.
    auto run = [&](std::int64_t at, KeyTally ru, KeyTally us) {
        RunFigures inRu;
        inRu.layout = RuLayout();
        inRu.switches = ru;
        RunFigures inUs;
        inUs.layout = UsLayout();
        inUs.switches = us;
        history.RecordRun(LessonRun(kAnna, 1, at, 100, 1, RunOutcome::kPassed), {inRu, inUs});
    };
    run(kT0, {2, 0, 1'000, 2}, {3, 0, 900, 2});
    run(kT0 + kDay, {1, 0, 700, 1}, {});
    history.RecordRun(LessonRun(kBoris, 1, kT0, 100, 1, RunOutcome::kPassed), {});
    // Both layouts and both runs are summed: 2 + 3 + 1 = 6 switches, 1,000 + 900 + 700 = 2,600 ms,
    // 2 + 2 + 1 = 5 of them timed.
    EXPECT_EQ(history.Switches(kAnna, std::nullopt), (KeyTally{6, 0, 2'600, 5}));
    EXPECT_EQ(history.Switches(kAnna, kT0 + 1), (KeyTally{1, 0, 700, 1}));
    EXPECT_EQ(history.Switches(kBoris, std::nullopt), KeyTally{});
    EXPECT_EQ(history.Switches("Nobody.", std::nullopt), KeyTally{});
}

TEST_F(RunHistoryTest, TheLastLayoutIsThatOfTheLatestRun) {
    // No run yet means no layout, not a default one.
    EXPECT_EQ(history.LastLayout(kAnna), std::nullopt);
    // The finish time decides first, and the order of recording only settles a tie within the same
    // second.
    history.Record(LessonRun(kAnna, 1, kT0 + 10, 1, 1, RunOutcome::kPassed, UsLayout()), {});
    history.Record(LessonRun(kAnna, 1, kT0, 1, 1, RunOutcome::kPassed, RuLayout()), {});
    EXPECT_EQ(history.LastLayout(kAnna), UsLayout()) << "recorded later, finished earlier";
    history.Record(LessonRun(kAnna, 1, kT0 + 10, 1, 1, RunOutcome::kPassed, RuLayout()), {});
    EXPECT_EQ(history.LastLayout(kAnna), RuLayout()) << "same second: the later record";
}

TEST_F(RunHistoryTest, ARunThatCannotBeStoredWholeLeavesNothing) {
    RunFigures broken = Typing("ab", 100);
    // The repeated character makes the store fail on the figures, so the checks below can tell
    // whether the run itself was left behind without them.
    broken.chars.push_back(broken.chars.front());  // the same character twice
    EXPECT_THROW(history.Record(LessonRun(kAnna, 1, kT0, 1, 1, RunOutcome::kPassed), broken),
                 HistoryError);
    // A run to be recorded needs a finish time; runs without one enter through ImportOldResults.
    // This is reported as a wrong argument, not as a HistoryError.
    EXPECT_THROW(history.Record(LessonRun(kAnna, 1, std::nullopt, 1, 1, RunOutcome::kPassed), {}),
                 std::invalid_argument);
    EXPECT_TRUE(history.Runs(kAnna, {}).empty());
    EXPECT_TRUE(history.KeyStatistics(kAnna, RuLayout(), {}).empty());
    // The same run with sound figures goes in afterwards, which shows that the failed attempts
    // left neither stray rows nor an unusable store.
    history.Record(LessonRun(kAnna, 1, kT0, 1, 1, RunOutcome::kPassed), Typing("ab", 100));
    EXPECT_EQ(history.KeyStatistics(kAnna, RuLayout(), {}).size(), 2u);
}

}  // namespace
