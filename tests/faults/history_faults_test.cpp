// The run history under faults: two copies of the program recording into one file at once, and
// a copy killed in the middle of recording. Real processes, real time, a few seconds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "history/history_builders.h"
#include "history/network_file_system.h"
#include "history/sqlite_db.h"
#include "history/sqlite_run_history.h"

namespace {

constexpr std::int64_t kT0 = 1'796'000'000;
constexpr int kRunsEach = 200;

// A lesson-like run: 60 distinct characters, each missed once.
const RunFigures& Figures() {
    static const RunFigures figures = [] {
        std::string text;
        for (int i = 0; i < 60; ++i) text += static_cast<char>(0xC0 + i);
        std::set<std::size_t> missed;
        for (std::size_t i = 0; i < text.size(); ++i) missed.insert(i);
        return Typing(text + text, 150, missed);
    }();
    return figures;
}

// Records runs of `profile` into `path` in a child process, `count` of them or until killed.
// The child waits for a byte on `start` first, so copies begin together. A millisecond between
// runs stands for the typing: SQLite's busy wait is not fair, and a copy recording with no
// pause at all could keep the other waiting past the busy timeout.
pid_t StartRecorder(const std::string& path, const std::string& profile, int count, int start,
                    HistoryOptions options = {}) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    char go = 0;
    if (::read(start, &go, 1) != 1) ::_exit(2);
    try {
        SqliteRunHistory history(path, options);
        for (int i = 0; i < count; ++i) {
            history.Record(LessonRun(profile, 1 + i % 54, kT0 + i, 100, 1, RunOutcome::kPassed),
                           Figures());
            ::usleep(1000);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", profile.c_str(), e.what());
        ::_exit(1);
    }
    ::_exit(0);
}

int ExitCode(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every run of `profile` has all its figures, and the sums agree with them: no run is there in
// part. `expectedRuns`: how many runs there are, when that is known.
void ExpectWholeRuns(RunHistory& history, const std::string& profile,
                     std::optional<std::size_t> expectedRuns) {
    const std::size_t runs = history.Runs(profile, {}).size();
    if (expectedRuns) {
        EXPECT_EQ(runs, *expectedRuns) << profile;
    }
    std::vector<KeyStats> keys;
    for (const CharFigures& c : Figures().chars) {
        KeyTally sum;
        for (std::size_t i = 0; i < runs; ++i) sum += c.tally;
        keys.push_back({c.expected, sum});
    }
    if (runs == 0) keys.clear();
    EXPECT_EQ(history.KeyStatistics(profile, RuLayout(), {}), keys) << profile;
    EXPECT_EQ(history.KeyStatistics(profile, RuLayout(), kT0), keys) << profile;
    EXPECT_EQ(history.PairStatistics(profile, RuLayout(), {}).size(),
              runs == 0 ? 0 : Figures().pairs.size());
}

// Rows of figures whose run is missing, or runs without their figures.
std::int64_t PartialRuns(const std::string& path) {
    SqliteDb db(path);
    return db.QueryInt(
        "SELECT (SELECT count(*) FROM run_keys WHERE run_id NOT IN (SELECT id FROM runs))"
        " + (SELECT count(*) FROM run_pairs WHERE run_id NOT IN (SELECT id FROM runs))"
        " + (SELECT count(*) FROM runs r WHERE outcome <> 'imported' AND"
        "    (SELECT count(*) FROM run_keys k WHERE k.run_id = r.id) <> 60)");
}

TEST(HistoryFaults, TwoCopiesRecordingAtOnceIntoANewFileLoseNoRun) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t first = StartRecorder(path, "First.", kRunsEach, start[0]);
    const pid_t second = StartRecorder(path, "Second.", kRunsEach, start[0]);
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_EQ(ExitCode(second), 0);
    ::close(start[0]);
    ::close(start[1]);

    SqliteRunHistory history(path);
    ExpectWholeRuns(history, "First.", kRunsEach);
    ExpectWholeRuns(history, "Second.", kRunsEach);
    EXPECT_EQ(PartialRuns(path), 0);
    EXPECT_EQ(SqliteDb(path).QueryText("PRAGMA integrity_check"), "ok");
}

// A copy opening a new file while another holds its write lock waits for it, rather than give
// up at once: SQLite does not wait by itself when the file is switched to WAL.
// A shared home on NFS: the same learner on two machines at once. With the network file
// system found (forced here), both copies record through a rollback journal and POSIX locks,
// and every run arrives whole, in the history and in its outbox.
TEST(HistoryFaults, TwoCopiesOnANetworkFileSystemRecordingAtOnceLoseNoRun) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    ::setenv("TAPPALUNDO_NETWORK_FS", "1", 1);
    const HistoryOptions options{.outbox = true, .networkFileSystem = OnNetworkFileSystem(path)};
    ::unsetenv("TAPPALUNDO_NETWORK_FS");
    ASSERT_TRUE(options.networkFileSystem);
    // A history begun in WAL mode before the home moved to the network.
    { SqliteRunHistory before(path); }
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t first = StartRecorder(path, "Анна.", kRunsEach, start[0], options);
    const pid_t second = StartRecorder(path, "Анна.", kRunsEach, start[0], options);
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_EQ(ExitCode(second), 0);
    ::close(start[0]);
    ::close(start[1]);

    SqliteRunHistory history(path, options);
    ExpectWholeRuns(history, "Анна.", 2 * kRunsEach);
    EXPECT_EQ(PartialRuns(path), 0);
    EXPECT_EQ(history.WaitingCount(), 2u * kRunsEach);
    SqliteDb db(path);
    EXPECT_EQ(db.QueryText("PRAGMA journal_mode"), "delete");
    EXPECT_EQ(db.QueryInt("SELECT count(DISTINCT uuid) FROM runs"), 2 * kRunsEach);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

TEST(HistoryFaults, ACopyOpeningANewFileWhileAnotherWritesWaitsForIt) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    int locked[2];
    ASSERT_EQ(::pipe(locked), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        SqliteDb db(path);
        db.Exec("BEGIN IMMEDIATE");
        if (::write(locked[1], "g", 1) != 1) ::_exit(2);
        ::usleep(300'000);
        db.Exec("COMMIT");
        ::_exit(0);
    }
    char go = 0;
    ASSERT_EQ(::read(locked[0], &go, 1), 1);
    ::close(locked[0]);
    ::close(locked[1]);
    try {
        SqliteRunHistory history(path);
        history.Record(LessonRun("Late.", 1, kT0, 100, 1, RunOutcome::kPassed), Figures());
        ExpectWholeRuns(history, "Late.", 1);
    } catch (const HistoryError& e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(ExitCode(writer), 0);
}

TEST(HistoryFaults, ACopyKilledWhileRecordingLeavesWholeRunsAndTheOtherCopysAll) {
    std::mt19937 random(20261215);  // fixed: a failure can be replayed
    std::size_t victimRuns = 0;
    for (int round = 0; round < 6; ++round) {
        TempDir dir;
        const std::string path = dir / "history.sqlite";
        SqliteRunHistory(path).Record(LessonRun("Old.", 1, kT0, 1, 1, RunOutcome::kPassed),
                                      Figures());
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        const pid_t victim = StartRecorder(path, "Victim.", 1'000'000, start[0]);
        const pid_t survivor = StartRecorder(path, "Survivor.", kRunsEach, start[0]);
        ASSERT_EQ(::write(start[1], "gg", 2), 2);
        ::usleep(std::uniform_int_distribution<useconds_t>(20'000, 400'000)(random));
        ::kill(victim, SIGKILL);
        EXPECT_EQ(ExitCode(victim), -1);
        EXPECT_EQ(ExitCode(survivor), 0) << round;
        ::close(start[0]);
        ::close(start[1]);

        EXPECT_EQ(SqliteDb(path).QueryText("PRAGMA integrity_check"), "ok") << round;
        EXPECT_EQ(PartialRuns(path), 0) << round;
        const OpenedHistory opened = OpenRunHistory(path, kT0);
        ASSERT_NE(opened.history, nullptr) << round;
        EXPECT_EQ(opened.message, "") << round;
        RunHistory& history = *opened.history;
        ExpectWholeRuns(history, "Old.", 1);
        ExpectWholeRuns(history, "Survivor.", kRunsEach);
        ExpectWholeRuns(history, "Victim.", std::nullopt);
        victimRuns += history.Runs("Victim.", {}).size();
        // The file goes on taking runs.
        history.Record(LessonRun("Victim.", 1, kT0, 1, 1, RunOutcome::kPassed), Figures());
    }
    EXPECT_GT(victimRuns, 0u) << "the killed copy never got to record";
}

}  // namespace
