// Run ids and the outbox for the class server in the local history, and the server's runs taken
// back into it.
#include <gtest/gtest.h>

#include <set>

#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "history/history_schema.h"
#include "history/run_id.h"
#include "history/sqlite_db.h"
#include "history/sqlite_run_history.h"
#include "history_builders.h"

namespace {

const std::string kAnna = "Анна.";
constexpr std::int64_t kT0 = 1'796'000'000;

// Opens a connection of its own on the file, beside a history that may have it open, so it sees
// what has been committed there. A NULL id becomes an empty string, which keeps one entry for each
// row of runs.
std::vector<std::string> IdsIn(const std::string& path) {
    SqliteDb db(path);
    SqliteStatement query = db.Prepare("SELECT uuid FROM runs ORDER BY id");
    std::vector<std::string> ids;
    while (query.Step()) ids.push_back(query.IsNull(0) ? "" : query.Bytes(0));
    return ids;
}

// Every id apart and written as a random UUID is written.
void ExpectDistinctRunIds(const std::vector<std::string>& ids) {
    // A set drops repeats, so its size matches the list's only when no id occurs twice.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    for (const std::string& id : ids) EXPECT_TRUE(IsRunId(id)) << id;
}

TEST(RunIds, AreRandomVersionFourUuidsInLowerCaseHex) {
    std::vector<std::string> ids;
    for (int i = 0; i < 1000; ++i) ids.push_back(NewRunId());
    ExpectDistinctRunIds(ids);
    struct Case {
        const char* id;
        bool ok;
    };
    // Four of the refused ids differ from the good first one in a single respect: upper-case hex,
    // version digit 1 where a random UUID has 4, c where the variant allows 8, 9, a or b, and no
    // hyphens.
    for (const Case c : {Case{"0f8fad5b-d9cb-469f-a165-70867728950e", true},
                         Case{"0F8FAD5B-D9CB-469F-A165-70867728950E", false},
                         Case{"0f8fad5b-d9cb-169f-a165-70867728950e", false},
                         Case{"0f8fad5b-d9cb-469f-c165-70867728950e", false},
                         Case{"0f8fad5bd9cb469fa16570867728950e", false},
                         Case{"'); DROP TABLE runs; --", false}}) {
        EXPECT_EQ(IsRunId(c.id), c.ok) << c.id;
    }
}

TEST(RunIds, EveryRecordedRunHasOneAndAnOlderHistoryGivesItsRunsTheirs) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    {
        // The scope closes this connection before the history below opens the same file.
        SqliteDb db(path);
        // Schema 3 has no ids for runs yet. The INSERTs name no columns, so their values must
        // match that schema's columns in number and order.
        MigrateHistorySchema(db, 3);
        db.Exec(
            "INSERT INTO profiles VALUES(1, CAST('Anna.' AS BLOB), 1);"
            "INSERT INTO runs VALUES(1, 1, 1796000000, 'file', NULL, NULL, CAST('a.txt' AS BLOB),"
            " 10, 1, 5000, 120.0, 10.0, 'finished', 'us');"
            "INSERT INTO runs VALUES(2, 1, NULL, 'lesson', CAST('x' AS BLOB), 3, NULL,"
            " 0, 0, 0, 120.0, 1.0, 'imported', 'ru');");
    }
    {
        // Opened without options, so nothing is queued to be sent. The run recorded here is the
        // third row, after the two old ones.
        SqliteRunHistory history(path);
        history.Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), Typing("abc", 100));
        EXPECT_EQ(history.WaitingCount(), 0u) << "no outbox without a class server";
    }
    const std::vector<std::string> ids = IdsIn(path);
    ASSERT_EQ(ids.size(), 3u);
    ExpectDistinctRunIds(ids);
    // A second opening finds ids already there and must not hand out new ones.
    SqliteRunHistory again(path);
    EXPECT_EQ(IdsIn(path), ids) << "ids stay as they were given";
}

TEST(RunOutbox, EachRecordedRunWaitsWithItsFiguresUntilSentAndAcrossARestart) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    const RunRecord first = LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed);
    const RunRecord second = FileRun(kAnna, "текст.txt", kT0 + 60);
    RunFigures ru = Typing("абв", 100, {1});
    ru.layout = RuLayout();
    RunFigures us = Typing("ab", 200);
    us.layout = UsLayout();
    us.switches = {2, 1, 1'300, 2};  // the run changed language: that waits with it
    {
        // The block's end closes the history; the second one opened on the same path plays the
        // program started again.
        SqliteRunHistory history(path, {.outbox = true});
        // One run with two sets of figures, one for each layout typed on, which must come back in
        // the same order.
        history.RecordRun(first, {ru, us});
        history.Record(second, Typing("xyz", 50));
        // This adds a third run to the history but none to the outbox: below, Runs gives 3 and
        // WaitingCount 2.
        history.ImportOldResults(kAnna, kCourse, RuLayout(), {{3, 100, 1}});
    }
    SqliteRunHistory history(path, {.outbox = true});
    EXPECT_EQ(history.WaitingCount(), 2u) << "the imported results are not sent";
    const std::vector<OutgoingRun> waiting = history.WaitingRuns(10);
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].run, first);
    EXPECT_EQ(waiting[0].figures, (std::vector<RunFigures>{ru, us}));
    EXPECT_EQ(waiting[1].run, second);
    EXPECT_EQ(IdsIn(path)[0], waiting[0].id);
    // The argument is a limit: two runs wait, one is asked for.
    EXPECT_EQ(history.WaitingRuns(1).size(), 1u);

    // The second id belongs to no run here; marking it must neither fail nor touch the run still
    // waiting.
    history.MarkSent({waiting[0].id, "0f8fad5b-d9cb-469f-a165-70867728950e"});
    ASSERT_EQ(history.WaitingRuns(10).size(), 1u);
    EXPECT_EQ(history.WaitingRuns(10)[0].id, waiting[1].id);
    EXPECT_EQ(history.Runs(kAnna, {}).size(), 3u) << "sent runs stay in the history";
}

// The server's runs join the local ones under the profile signed in, each once, and none of them
// is sent back.
TEST(RunOutbox, TheServersRunsJoinTheHistoryOnceAndCountInItsFigures) {
    TempDir dir;
    // Two databases stand for two machines that send to the same server.
    SqliteRunHistory here(dir / "here.sqlite", {.outbox = true});
    SqliteRunHistory there(dir / "there.sqlite", {.outbox = true});
    here.Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), Typing("ab", 100));
    there.Record(LessonRun("Аня.", 2, kT0 + 100, 120, 2, RunOutcome::kFailed), Typing("ab", 300));
    // The server holds both machines' runs.
    std::vector<OutgoingRun> server = here.WaitingRuns(10);
    for (OutgoingRun& r : there.WaitingRuns(10)) server.push_back(r);
    // A copy under a fresh id, so that only its missing date can keep it out, not an id already
    // known.
    OutgoingRun undated = server[0];
    undated.id = NewRunId();
    undated.run.finishedAt.reset();
    server.push_back(undated);

    // Of the three runs offered, the first is here already by its id and the undated one is passed
    // over, which leaves the one from the other machine.
    EXPECT_EQ(here.AddFromServer(kAnna, server), 1u);
    EXPECT_EQ(here.AddFromServer(kAnna, server), 0u) << "nothing twice";
    const std::vector<RunRecord> runs = here.Runs(kAnna, {});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].source.lesson, 2);
    EXPECT_EQ(runs[1].profileKey, kAnna) << "under the profile signed in here";
    EXPECT_EQ(here.WaitingCount(), 1u) << "the server's run is not sent back";
    const auto keys = here.KeyStatistics(kAnna, RuLayout(), std::nullopt);
    ASSERT_EQ(keys.size(), 2u);
    // Each machine typed "ab" once, so the first key has 1 + 1 hits.
    EXPECT_EQ(keys[0].tally.hits, 2u) << "one typing from each machine";
    // Both runs finished at kT0 or later, so counting from kT0 must give the same figures as
    // counting with no start.
    EXPECT_EQ(here.KeyStatistics(kAnna, RuLayout(), kT0), keys) << "the days' sums too";
    EXPECT_EQ(here.Totals(kAnna, kT0, kT0 + 200, 0).runs, 2);
}

// A whole history from the server comes in in parts, each its own transaction, and every run of
// it once, however it is cut.
TEST(RunOutbox, ALongHistoryFromTheServerComesInWholeAndOnce) {
    TempDir dir;
    SqliteRunHistory there(dir / "there.sqlite", {.outbox = true});
    // The runs are alike in text and speed, and the lessons go round from 1 to 5, so a repeat must
    // be known by the run itself and not by its figures.
    for (int i = 0; i < 120; ++i) {
        there.Record(LessonRun("Аня.", 1 + i % 5, kT0 + i * 60, 100, 1, RunOutcome::kPassed),
                     Typing("ab", 100));
    }
    std::vector<OutgoingRun> server = there.WaitingRuns(1000);
    ASSERT_EQ(server.size(), 120u);
    SqliteRunHistory here(dir / "here.sqlite", {.outbox = true});
    // The first 70 go in alone, then all 120 are offered: 70 are known and 50 are new.
    here.AddFromServer(kAnna, std::vector<OutgoingRun>(server.begin(), server.begin() + 70));
    EXPECT_EQ(here.AddFromServer(kAnna, server), 50u);
    EXPECT_EQ(here.Runs(kAnna, {}).size(), 120u);
    // One hit of the first key for each run: a run counted twice would push this past 120 even if
    // the list of runs were right.
    EXPECT_EQ(here.KeyStatistics(kAnna, RuLayout(), std::nullopt)[0].tally.hits, 120u);
    EXPECT_EQ(here.WaitingCount(), 0u);
}

}  // namespace
