// Runs that wait to be recorded, kept in a file of their copy's own: found by a later start,
// never taken from a copy still running, recorded once.
#include "history/waiting_runs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "history/sqlite_run_history.h"
#include "history_builders.h"

namespace {

constexpr std::int64_t kT0 = 1'796'000'000;

FinishedRun Lesson(int lesson) {
    FinishedRun run{LessonRun("Ivan.", lesson, kT0 + lesson, 100.5, 1.25, RunOutcome::kPassed),
                    {Typing("абвгд", 120, {1, 3})}};
    run.figures[0].layout = RuLayout();
    run.figures.push_back(Typing("ab", 90));
    run.figures[1].layout = UsLayout();
    run.figures[1].switches = {2, 0, 700, 2};
    return run;
}

std::vector<std::string> WaitingFiles(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".waiting-") != std::string::npos) names.push_back(name);
    }
    return names;
}

void ExpectSameRuns(const std::vector<FinishedRun>& got, const std::vector<FinishedRun>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].record, want[i].record) << i;
        ASSERT_EQ(got[i].figures.size(), want[i].figures.size()) << i;
        for (std::size_t j = 0; j < got[i].figures.size(); ++j) {
            EXPECT_EQ(got[i].figures[j].layout, want[i].figures[j].layout);
            EXPECT_EQ(got[i].figures[j].chars, want[i].figures[j].chars);
            EXPECT_EQ(got[i].figures[j].pairs, want[i].figures[j].pairs);
            EXPECT_EQ(got[i].figures[j].switches, want[i].figures[j].switches);
        }
    }
}

// A copy that ends with runs waiting leaves them to the next start, which records each once,
// whole, and removes the file; runs marked recorded are not recorded again.
TEST(WaitingRuns, RunsLeftByACopyThatEndedAreRecordedOnceByTheNext) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    {
        WaitingRunsFile file(path);
        for (int lesson = 1; lesson <= 3; ++lesson) EXPECT_TRUE(file.Add(Lesson(lesson)));
        file.Recorded(1);  // lesson 1 got in before the copy ended
    }
    ASSERT_EQ(WaitingFiles(dir).size(), 1u);
    ExpectSameRuns(WaitingRunsOf(ReadFile(dir / WaitingFiles(dir)[0])), {Lesson(2), Lesson(3)});

    SqliteRunHistory history(path);
    WaitingRunsFile next(path);
    EXPECT_EQ(next.RecordLeftBehind(history), 2u);
    const std::vector<RunRecord> runs = history.Runs("Ivan.", {});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], Lesson(2).record);
    EXPECT_EQ(runs[1], Lesson(3).record);
    EXPECT_EQ(history.KeyStatistics("Ivan.", UsLayout(), {}).size(), 2u);
    EXPECT_TRUE(WaitingFiles(dir).empty());
    EXPECT_EQ(next.RecordLeftBehind(history), 0u);
}

// A run's layouts are written as the first two always were (0 the US one, 1 the Russian one)
// and any other by its id, so that a run that waited through an update reads as it was.
TEST(WaitingRuns, EveryLayoutWaitsAndTheFirstTwoAsTheyAlwaysWere) {
    for (int i = 0; i < LayoutCount(); ++i) {
        FinishedRun run = Lesson(4);
        run.record.layout = LayoutAt(i);
        run.figures[1].layout = LayoutAt(i);
        TempDir dir;
        {
            WaitingRunsFile file(dir / "history.sqlite");
            EXPECT_TRUE(file.Add(run));
        }
        ASSERT_EQ(WaitingFiles(dir).size(), 1u);
        const std::string bytes = ReadFile(dir / WaitingFiles(dir)[0]);
        const std::vector<FinishedRun> read = WaitingRunsOf(bytes);
        ExpectSameRuns(read, {run});
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].record.layout, LayoutAt(i)) << DataOf(LayoutAt(i)).id;
        const bool inId = bytes.find(DataOf(LayoutAt(i)).id) != std::string::npos;
        EXPECT_EQ(inId, i > 1) << DataOf(LayoutAt(i)).id;
    }
}

// The file of a copy still running is its own: another copy (or this one) leaves it alone, and
// once all its runs are recorded it goes.
TEST(WaitingRuns, AFileOfACopyStillRunningIsNotTaken) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    SqliteRunHistory history(path);
    WaitingRunsFile running(path);
    ASSERT_TRUE(running.Add(Lesson(1)));
    ASSERT_TRUE(running.Add(Lesson(2)));
    WaitingRunsFile other(path);
    EXPECT_EQ(other.RecordLeftBehind(history), 0u);
    EXPECT_EQ(running.RecordLeftBehind(history), 0u);
    EXPECT_TRUE(history.Runs("Ivan.", {}).empty());
    running.Recorded(1);
    ASSERT_EQ(WaitingFiles(dir).size(), 1u);
    running.Recorded(1);
    EXPECT_TRUE(WaitingFiles(dir).empty());
}

// A crash while a run was being kept cuts the file short: the runs before it are whole.
TEST(WaitingRuns, AFileCutShortKeepsTheRunsBeforeTheCut) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    { WaitingRunsFile file(path); }
    std::string whole;
    {
        WaitingRunsFile file(path);
        file.Add(Lesson(1));
        file.Add(Lesson(2));
        whole = ReadFile(dir / WaitingFiles(dir)[0]);
    }
    const std::string name = dir / WaitingFiles(dir)[0];
    for (const std::size_t cut : {std::size_t{1}, std::size_t{20}, whole.size() / 2 - 1}) {
        std::string bytes = whole.substr(0, whole.size() - cut);
        ExpectSameRuns(WaitingRunsOf(bytes), {Lesson(1)});
        bytes = whole;
        bytes[bytes.size() - cut] ^= 0x40;  // a torn write
        ExpectSameRuns(WaitingRunsOf(bytes), {Lesson(1)});
    }
    WriteFile(name, whole.substr(0, whole.size() - 5));
    SqliteRunHistory history(path);
    EXPECT_EQ(WaitingRunsFile(path).RecordLeftBehind(history), 1u);
    EXPECT_TRUE(WaitingFiles(dir).empty());
}

}  // namespace
