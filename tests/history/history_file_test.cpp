// The history file itself: its journal mode, migrations from older versions, and what happens
// to files that are damaged, another program's or from a newer version.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "history/history_schema.h"
#include "history/lazy_run_history.h"
#include "history/sqlite_db.h"
#include "history/sqlite_run_history.h"
#include "history_builders.h"

namespace {

const std::string kAnna = "Anna.";
constexpr std::int64_t kT0 = 1'796'000'000;
constexpr std::int64_t kNow = 1'797'330'030;  // 2026-12-15 10:20:30 UTC

std::string Pragma(const std::string& path, const char* pragma) {
    SqliteDb db(path);
    return db.QueryText(pragma);
}

TEST(HistoryFile, ANewFileIsCurrentInWalModeAndOpeningItAgainWritesNothing) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    {
        const OpenedHistory opened = OpenRunHistory(path, kNow);
        ASSERT_NE(opened.history, nullptr);
        EXPECT_EQ(opened.message, "");
        opened.history->Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed),
                               Typing("abc", 100));
    }
    EXPECT_EQ(Pragma(path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), std::to_string(kHistorySchemaVersion));

    const std::string before = ReadFile(path);
    const auto modified = std::filesystem::last_write_time(path);
    {
        const OpenedHistory opened = OpenRunHistory(path, kNow);
        ASSERT_NE(opened.history, nullptr);
        EXPECT_EQ(opened.history->Runs(kAnna, {}).size(), 1u);
        EXPECT_EQ(opened.history->KeyStatistics(kAnna, RuLayout(), {}).size(), 3u);
    }
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(std::filesystem::last_write_time(path), modified);
}

// The history moves from beside the settings into its own folder once, with its runs; while
// another copy still has it open it stays where it is.
TEST(HistoryFile, AFormerHistoryMovesIntoItsFolderWhenNoOneHasItOpen) {
    TempDir dir;
    const std::string from = dir / "t.sqlite";
    const std::string to = dir / ".t-history/t.sqlite";
    {
        // This history stays open until the block ends, so the first move is refused and the old
        // path comes back as the one to use.
        OpenedHistory old = OpenRunHistory(from, kNow);
        old.history->Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), Typing("ab", 9));
        EXPECT_EQ(MoveFormerHistory(from, to), from) << "open in another copy";
    }
    EXPECT_EQ(MoveFormerHistory(from, to), to);
    EXPECT_FALSE(std::filesystem::exists(from));
    EXPECT_FALSE(std::filesystem::exists(from + "-wal"));
    const OpenedHistory moved = OpenRunHistory(to, kNow);
    EXPECT_EQ(moved.history->Runs(kAnna, {}).size(), 1u);
    // With nothing to move, the answer is the new path, where a fresh history will be made.
    EXPECT_EQ(MoveFormerHistory(dir / "none.sqlite", dir / ".none/none.sqlite"),
              dir / ".none/none.sqlite");
}

// The history is the learner's own: its folder, file and log are owner-only when made; a
// file that exists keeps its mode.
TEST(HistoryFile, ANewHistoryIsTheOwnersAlone) {
    TempDir dir;
    const std::string path = dir / ".t-history/t.sqlite";
    const auto mode = [](const std::string& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        // The mask drops the file type bits and keeps the permissions, so the result compares
        // directly with 0600 or 0700.
        return st.st_mode & 07777;
    };
    {
        const OpenedHistory opened = OpenRunHistory(path, kNow);
        opened.history->Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), {});
        EXPECT_EQ(mode(path), 0600u);
        // The log has to be checked while the history is open, since SQLite removes it when the
        // last connection closes.
        EXPECT_EQ(mode(path + "-wal"), 0600u);
        EXPECT_EQ(mode(dir / ".t-history"), 0700u);
    }
    ::chmod(path.c_str(), 0640);
    // The result is discarded, which closes the history at once; only the effect of opening on the
    // mode matters.
    OpenRunHistory(path, kNow);
    EXPECT_EQ(mode(path), 0640u);
}

// The history opens at its first use; what opening had to say is told once, and a history
// that cannot be opened says why at each use.
TEST(HistoryFile, ALazyHistoryOpensAtItsFirstUse) {
    TempDir dir;
    const std::string path = dir / "h.sqlite";
    WriteFile(path, std::string(4096, 'x'));  // damaged: moved aside when opened
    std::vector<std::string> told;
    LazyRunHistory lazy([&](HistoryOpening how) { return OpenRunHistory(path, kNow, how); },
                        [&](const std::string& message) { told.push_back(message); });
    EXPECT_FALSE(lazy.opened());
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_TRUE(lazy.Runs(kAnna, {}).empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("повреждён"), std::string::npos) << told[0];
    lazy.Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), {});
    EXPECT_EQ(lazy.Runs(kAnna, {}).size(), 1u);
    EXPECT_EQ(told.size(), 1u);

    LazyRunHistory failing([](HistoryOpening) { return OpenedHistory{nullptr, "недоступна"}; }, {});
    EXPECT_THROW(failing.Runs(kAnna, {}), HistoryError);
    EXPECT_THROW(failing.LastLayout(kAnna), HistoryError);
}

// A version two file kept a run's keys without their layout: they take the run's.
TEST(HistoryFile, AVersionTwoFileGivesEachRunsKeysItsLayout) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    {
        SqliteDb db(path);
        MigrateHistorySchema(db, 2);
        db.Exec(
            "INSERT INTO profiles VALUES(1, CAST('Anna.' AS BLOB), 1);"
            "INSERT INTO runs VALUES(1, 1, 1796000000, 'file', NULL, NULL, CAST('a.txt' AS BLOB),"
            " 10, 1, 5000, 120.0, 10.0, 'finished', 'us');"
            "INSERT INTO run_keys VALUES(1, 97, 10, 1, 900, 9);"
            "INSERT INTO run_typos VALUES(1, 97, 115, 1);"
            "INSERT INTO run_pairs VALUES(1, 97, 97, 9, 1, 900, 9);");
    }
    const OpenedHistory opened = OpenRunHistory(path, kNow);
    ASSERT_NE(opened.history, nullptr);
    // From kT0 on, the sums come from the runs' own rows.
    EXPECT_EQ(opened.history->KeyStatistics(kAnna, UsLayout(), kT0),
              (std::vector<KeyStats>{{'a', {10, 1, 900, 9}}}));
    EXPECT_EQ(opened.history->PairStatistics(kAnna, UsLayout(), kT0).size(), 1u);
    EXPECT_TRUE(opened.history->KeyStatistics(kAnna, RuLayout(), kT0).empty());
    EXPECT_EQ(Pragma(path, "SELECT layout FROM run_typos"), "us");
}

// A file as the first version of the history left it: runs named their profile, no layout,
// no pairs, no sums.
TEST(HistoryFile, AVersionOneFileIsMigratedWithItsRunsAndFigures) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    {
        SqliteDb db(path);
        MigrateHistorySchema(db, 1);
        db.Exec(
            "INSERT INTO runs VALUES(1, CAST('Anna.' AS BLOB), NULL, 'lesson', "
            "CAST(X'D0F3F1F1EAE8E9' AS BLOB), 4, NULL, 0, 0, 0, 95.5, 3.0, 'imported');"
            "INSERT INTO runs VALUES(2, CAST('Anna.' AS BLOB), 1796000000, 'lesson', "
            "CAST(X'D0F3F1F1EAE8E9' AS BLOB), 4, NULL, 300, 2, 60000, 300.0, 0.7, 'passed');"
            "INSERT INTO runs VALUES(3, CAST('Boris.' AS BLOB), 1796000100, 'file', NULL, NULL, "
            "CAST('a.txt' AS BLOB), 10, 0, 5000, 120.0, 0.0, 'finished');"
            "INSERT INTO run_keys VALUES(2, 97, 10, 2, 900, 9), (2, 98, 5, 0, 500, 5),"
            " (3, 97, 1, 1, 0, 0);"
            "INSERT INTO run_typos VALUES(2, 97, 115, 2);");
    }
    const OpenedHistory opened = OpenRunHistory(path, kNow);
    ASSERT_NE(opened.history, nullptr);
    EXPECT_EQ(opened.message, "");
    RunHistory& history = *opened.history;

    RunRecord imported = LessonRun(kAnna, 4, std::nullopt, 95.5, 3, RunOutcome::kImported);
    imported.characters = imported.errors = 0;
    imported.durationMs = 0;
    RunRecord passed = LessonRun(kAnna, 4, kT0, 300, 0.7, RunOutcome::kPassed);
    passed.characters = 300;
    passed.errors = 2;
    passed.durationMs = 60'000;
    EXPECT_EQ(history.Runs(kAnna, {}), (std::vector<RunRecord>{imported, passed}));
    EXPECT_EQ(history.Runs("Boris.", {}).front().source.fileName, "a.txt");
    EXPECT_EQ(history.KeyStatistics(kAnna, RuLayout(), {}),
              (std::vector<KeyStats>{{'a', {10, 2, 900, 9}}, {'b', {5, 0, 500, 5}}}));
    EXPECT_EQ(history.KeyStatistics(kAnna, RuLayout(), kT0 + 1).size(), 0u);
    EXPECT_EQ(history.CourseTable(kAnna, kCourse).front().attempts, 2);
    EXPECT_EQ(history.LastLayout(kAnna), RuLayout());

    // The migrated file takes new runs with pairs, and its old runs keep their numbers.
    history.Record(LessonRun(kAnna, 5, kT0 + 10, 200, 1, RunOutcome::kFailed, UsLayout()),
                   Typing("ab", 100));
    EXPECT_EQ(history.PairStatistics(kAnna, UsLayout(), {}),
              (std::vector<PairStats>{{'a', 'b', {1, 0, 100, 1}}}));
    EXPECT_EQ(history.Runs(kAnna, {}).size(), 3u);
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), std::to_string(kHistorySchemaVersion));
    EXPECT_EQ(Pragma(path, "SELECT group_concat(id) FROM (SELECT id FROM runs ORDER BY id)"),
              "1,2,3,4");
}

// Profile keys and course names are UTF-8 to the program and Windows-1251 bytes in the file, as
// every file written before holds them (a version one file's course name reads above).
TEST(HistoryFile, NamesAreKeptInWindows1251) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    const std::string anna = "Анна.5e88";
    // The temporary history closes at the end of this statement, before the raw bytes are queried.
    SqliteRunHistory(path).Record(LessonRun(anna, 1, kT0, 100, 1, RunOutcome::kPassed), {});
    EXPECT_EQ(Pragma(path, "SELECT hex(key) FROM profiles"), "C0EDEDE02E35653838");
    EXPECT_EQ(Pragma(path, "SELECT hex(course) FROM runs"), "D0F3F1F1EAE8E9");

    // A second history has to turn the stored bytes back into UTF-8, and must also find the
    // profile and the course when asked for them in UTF-8.
    const SqliteRunHistory again(path);
    ASSERT_EQ(again.Runs(anna, {}).size(), 1u);
    EXPECT_EQ(again.Runs(anna, {}).front().source.course, "Русский");
    EXPECT_EQ(again.CourseTable(anna, "Русский").size(), 1u);
}

// A history whose file holds `runs` runs of a 60-character lesson.
std::string MakeHistoryFile(const TempDir& dir, int runs) {
    const std::string path = dir / "made.sqlite";
    SqliteRunHistory history(path);
    std::string text;
    // With i below 60 the bytes run from 0xC0 to 0xFB, so each run types 60 different characters
    // and adds that many key rows, which makes the file grow quickly.
    for (int i = 0; i < 60; ++i) text += static_cast<char>(0xC0 + i % 64);
    for (int i = 0; i < runs; ++i) {
        // Runs finish a minute apart, and the missed position moves on by one each time: run 59
        // misses the last character, run 60 the first again.
        history.Record(LessonRun(kAnna, 1, kT0 + 60 * i, 100, 1, RunOutcome::kPassed),
                       Typing(text, 100, {static_cast<std::size_t>(i % 60)}));
    }
    return path;
}

TEST(HistoryFile, ADamagedFileIsMovedAsideAndANewHistoryStarted) {
    TempDir made;
    const std::string whole = ReadFile(MakeHistoryFile(made, 200));
    ASSERT_GT(whole.size(), 100'000u);
    std::string garbage(8192, '\0');
    std::mt19937 random(17);
    for (char& c : garbage) c = static_cast<char>(random());
    std::string otherProgram;
    {
        const std::string path = made / "other.sqlite";
        SqliteDb(path).Exec("CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('x');");
        otherProgram = ReadFile(path);
    }
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", garbage},
        {"text", "runs,lesson\n1,2\n"},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"header only", whole.substr(0, 100)},
        {"another program's database", otherProgram},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir / "history.sqlite";
        WriteFile(path, c.bytes);
        const OpenedHistory opened = OpenRunHistory(path, kNow);
        ASSERT_NE(opened.history, nullptr) << c.name << ": " << opened.message;
        const std::string aside = path + ".damaged-20261215-102030";
        EXPECT_EQ(opened.message,
                  "Файл истории повреждён; он сохранён как " + aside + " и начат новый.")
            << c.name;
        EXPECT_EQ(ReadFile(aside), c.bytes) << c.name;

        opened.history->Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed),
                               Typing("ab", 100));
        EXPECT_EQ(opened.history->Runs(kAnna, {}).size(), 1u) << c.name;
        EXPECT_EQ(opened.history->KeyStatistics(kAnna, RuLayout(), {}).size(), 2u);
    }
}

TEST(HistoryFile, ASecondDamagedFileInTheSameSecondGetsItsOwnName) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    // Each round overwrites the history the round before had started. kNow stays the same, so the
    // plain name is taken from the second round on and a number is added.
    for (const char* suffix : {"", "-2", "-3"}) {
        WriteFile(path, std::string(5000, 'x'));
        const OpenedHistory opened = OpenRunHistory(path, kNow);
        ASSERT_NE(opened.history, nullptr);
        // The space after the suffix ends the name; without it the first round would also accept a
        // name ending in "-2".
        EXPECT_NE(opened.message.find(path + ".damaged-20261215-102030" + suffix + " "),
                  std::string::npos)
            << opened.message;
    }
}

TEST(HistoryFile, AFileFromANewerVersionIsLeftAloneAndNoHistoryKept) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    // 99 stands for a schema version above kHistorySchemaVersion.
    SqliteDb(path).Exec("PRAGMA user_version = 99; CREATE TABLE future(x);");
    const std::string bytes = ReadFile(path);
    const OpenedHistory opened = OpenRunHistory(path, kNow);
    EXPECT_EQ(opened.history, nullptr);
    EXPECT_EQ(opened.message,
              "Файл истории записан более новой версией программы; история не ведётся.");
    EXPECT_EQ(ReadFile(path), bytes);
    // A single entry in the folder means no log, no copy set aside and no new history was left
    // beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(HistoryFile, AFileThatCannotBeMadeGivesAMessageAndNoHistory) {
    TempDir dir;
    WriteFile(dir / "file", "x");  // a folder that is a file cannot be made, even by root
    const OpenedHistory opened = OpenRunHistory(dir / "file/history.sqlite", kNow);
    EXPECT_EQ(opened.history, nullptr);
    EXPECT_EQ(opened.message.rfind("Не удалось открыть файл истории «" + dir.path(), 0), 0u)
        << opened.message;
}

TEST(HistoryFile, ItsFolderIsMadeOnTheFirstStart) {
    TempDir dir;
    // Neither "config" nor the folder inside it exists yet, so both levels have to be made.
    const OpenedHistory opened = OpenRunHistory(dir / "config/tappalundo/history.sqlite", kNow);
    EXPECT_NE(opened.history, nullptr) << opened.message;
    EXPECT_TRUE(std::filesystem::exists(dir / "config/tappalundo/history.sqlite"));
}

// Each failure says in Russian what happened and what the learner can do; SQLite's own words
// follow as a detail.
TEST(HistoryFile, FailuresSayWhatHappenedInRussianWithTheSystemsTextAsADetail) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    SqliteRunHistory(path).Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), {});
    WriteFile(dir / "file", "x");
    const struct {
        const char* name;
        std::function<void()> fail;
        std::string says;
        const char* detail;
    } cases[] = {
        {"disk full",
         [&] {
             SqliteDb db(path);
             db.Exec("PRAGMA max_page_count = 1");  // stands for a full disk
             db.Exec("CREATE TABLE big(x); INSERT INTO big VALUES(zeroblob(100000));");
         },
         "Диск заполнен: в историю занятий (файл «" + path +
             "») ничего не записать. "
             "Освободите место на диске.",
         "database or disk is full"},
        {"locked by another copy",
         [&] {
             SqliteDb holder(path);
             holder.Exec("BEGIN IMMEDIATE");
             SqliteDb db(path);
             sqlite3_busy_timeout(db.handle(), 0);
             db.Exec("BEGIN IMMEDIATE");
         },
         "Файл истории «" + path +
             "» занят: в него долго пишет другая копия программы. Закройте её или подождите.",
         "database is locked"},
        {"read-only",
         [&] {
             SqliteDb db(path);
             db.Exec("PRAGMA query_only = 1; DELETE FROM runs;");
         },
         "Файл истории «" + path +
             "» (или файл рядом с ним) доступен только для чтения. Разрешите запись в него.",
         "attempt to write a readonly database"},
        {"cannot be opened", [&] { SqliteDb db(dir / "file/history.sqlite"); },
         "Не удалось открыть файл истории «" + (dir / "file/history.sqlite") +
             "». Проверьте, что его папка есть и в неё можно писать.",
         "unable to open database file"},
    };
    for (const auto& c : cases) {
        try {
            c.fail();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const HistoryError& e) {
            EXPECT_EQ(e.what(), c.says + " Сообщение системы: " + c.detail + ".") << c.name;
        }
    }
}

// A history that could not be opened (its folder was a file, or not writable) opens at a later
// call, once it can be.
TEST(HistoryFile, ALazyHistoryThatCouldNotOpenTriesAgainAtEachCall) {
    TempDir dir;
    WriteFile(dir / "place", "x");
    const std::string path = dir / "place/history.sqlite";
    LazyRunHistory lazy([&](HistoryOpening how) { return OpenRunHistory(path, kNow, how); }, {});
    EXPECT_THROW(lazy.Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), {}),
                 HistoryError);
    std::filesystem::remove(dir / "place");
    lazy.Record(LessonRun(kAnna, 2, kT0, 100, 1, RunOutcome::kPassed), {});
    EXPECT_EQ(lazy.Runs(kAnna, {}).size(), 1u);
}

// A file whose pages were zeroed (its header whole) reads as a database until a query reaches
// them: found damaged then, it is moved aside and the call answered from a new history.
TEST(HistoryFile, AFileFoundDamagedInUseIsMovedAsideAndANewHistoryStarted) {
    TempDir made;
    const std::string whole = ReadFile(MakeHistoryFile(made, 200));
    const std::size_t page = 4096;
    ASSERT_GT(whole.size(), 40 * page);
    const struct {
        const char* name;
        std::size_t from, to;  // the pages zeroed, from the first page as 0
    } cases[] = {
        {"all but the first page", 1, whole.size() / page},
        {"the second half", whole.size() / page / 2, whole.size() / page},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir / "history.sqlite";
        std::string bytes = whole;
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(c.from * page),
                  bytes.begin() + static_cast<std::ptrdiff_t>(c.to * page), '\0');
        WriteFile(path, bytes);
        std::vector<std::string> told;
        LazyRunHistory lazy([&](HistoryOpening how) { return OpenRunHistory(path, kNow, how); },
                            [&](const std::string& message) { told.push_back(message); });
        EXPECT_TRUE(lazy.Runs(kAnna, {}).empty()) << c.name;
        const std::string aside = path + ".damaged-20261215-102030";
        EXPECT_EQ(told, std::vector<std::string>{"Файл истории повреждён; он сохранён как " +
                                                 aside + " и начат новый."})
            << c.name;
        EXPECT_TRUE(ReadFile(aside) == bytes) << c.name << ": kept as it was";
        lazy.Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), Typing("ab", 100));
        EXPECT_EQ(lazy.Runs(kAnna, {}).size(), 1u) << c.name;
        EXPECT_EQ(Pragma(path, "PRAGMA integrity_check"), "ok") << c.name;
    }
}

}  // namespace

namespace {

// A file of version 4 had no sums of all time: they are made from its blocks, and agree with
// the figures read through the blocks, days and runs.
TEST(HistoryFile, AVersionFourFileGetsItsSumsOfAllTime) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    {
        SqliteRunHistory history(path);
        for (int i = 0; i < 40; ++i) {
            RunRecord run =
                LessonRun(kAnna, 1 + i % 3, kT0 + i * 86'400 * 3, 100, 1, RunOutcome::kPassed);
            run.layout = i % 4 == 0 ? UsLayout() : RuLayout();
            history.Record(run, Typing(i % 2 == 0 ? "abcab" : "bcd", 100 + i, {1}));
        }
    }
    SqliteDb(path).Exec(
        "DROP TABLE key_totals; DROP TABLE pair_totals; DROP INDEX runs_by_course; "
        "DROP TABLE run_switches; PRAGMA user_version = 4;");
    SqliteRunHistory history(path);
    for (const Layout layout : {RuLayout(), UsLayout()}) {
        const auto keys = history.KeyStatistics(kAnna, layout, std::nullopt);
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys, history.KeyStatistics(kAnna, layout, kT0 - 86'400));
        EXPECT_EQ(history.PairStatistics(kAnna, layout, std::nullopt),
                  history.PairStatistics(kAnna, layout, kT0 - 86'400));
    }
}

// A version 6 file, from before the switches of layout were kept, keeps its runs and keeps
// the switches of the runs recorded after it is opened.
TEST(HistoryFile, AVersionSixFileKeepsTheSwitchesOfLayoutFromThenOn) {
    TempDir dir;
    const std::string path = dir / "history.sqlite";
    {
        SqliteRunHistory history(path);
        history.Record(LessonRun(kAnna, 1, kT0, 100, 1, RunOutcome::kPassed), Typing("ab", 100));
    }
    SqliteDb(path).Exec("DROP TABLE run_switches; PRAGMA user_version = 6;");
    SqliteRunHistory history(path);
    EXPECT_EQ(history.Runs(kAnna, {}).size(), 1u);
    EXPECT_EQ(history.Switches(kAnna, std::nullopt), KeyTally{});
    RunFigures figures = Typing("a\xE1", 100);  // "a", then Cyrillic "б"
    EXPECT_EQ(figures.switches, (KeyTally{1, 0, 100, 1}));
    history.Record(LessonRun(kAnna, 2, kT0 + 60, 100, 1, RunOutcome::kPassed), figures);
    EXPECT_EQ(history.Switches(kAnna, std::nullopt), (KeyTally{1, 0, 100, 1}));
    EXPECT_EQ(SqliteDb(path).QueryInt("PRAGMA user_version"), kHistorySchemaVersion);
}

}  // namespace
