#include "history/sqlite_run_history.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "history/history_schema.h"
#include "history/run_id.h"
#include "history/utc_time.h"
#include "profiles/private_files.h"
#include "text/cp1251.h"
#include "text/ui_text.h"
#include "text/utf8_message.h"

namespace {

void OpenChecked(SqliteDb& db, const HistoryOptions& options) {
    // The first read of the file: a file that is not a database, or whose header promises more
    // pages than it has, fails here.
    // Both figures from one snapshot: another copy may be making the schema meanwhile.
    SqliteStatement read = db.Prepare(
        "SELECT (SELECT user_version FROM pragma_user_version), "
        "(SELECT count(*) FROM sqlite_schema)");
    read.Step();
    const auto version = static_cast<int>(read.Int(0));
    const std::int64_t objects = read.Int(1);
    read.Reset();
    if (version > kHistorySchemaVersion) {
        throw HistoryError(
            Tr("HistoryFile",
               "Файл истории записан более новой версией программы; история не ведётся."));
    }
    if (version == 0 && objects != 0) {
        throw SqliteError(SQLITE_NOTADB,
                          Tr("HistoryFile", "Файл истории принадлежит другой программе."));
    }
    const std::string mode = db.QueryText("PRAGMA journal_mode");
    if (options.networkFileSystem) {
        // Out of WAL already (LeaveWal); a rollback journal needs a synced commit to be whole.
        db.Exec("PRAGMA synchronous = FULL");
    } else {
        // WAL lets two copies record at once; the mode stays with the file, so it is set once.
        if (mode != "wal" && mode != "memory") {
            db.ExecWaitingForWriters("PRAGMA journal_mode = WAL");
        }
        // With WAL a commit is atomic without a sync; a power cut may lose the latest runs only.
        db.Exec("PRAGMA synchronous = NORMAL");
    }
    if (version < kHistorySchemaVersion) {
        SqliteWriteTransaction transaction(db);
        MigrateHistorySchema(db);  // from the version found under the lock: another copy may
        transaction.Commit();      // have migrated meanwhile
    }
}

// WAL's index lives in shared memory, which machines sharing the file over the network do not
// share: there the history takes a rollback journal, and POSIX locks keep the copies apart. It
// leaves WAL before its own connection opens, through one it closes between tries: a copy that
// held a connection open in WAL mode would keep every other from leaving it, as they would it.
const std::string& LeaveWal(const std::string& path, const HistoryOptions& options) {
    if (!options.networkFileSystem || path == ":memory:") return path;
    std::minstd_rand pause(std::random_device{}());
    for (int waitedMs = 0;;) {
        {
            SqliteDb probe(path);
            if (probe.QueryText("PRAGMA journal_mode") != "wal") return path;
            try {
                if (probe.QueryText("PRAGMA journal_mode = DELETE") == "delete") return path;
            } catch (const SqliteError& e) {
                if (e.code() != SQLITE_BUSY || waitedMs >= kBusyTimeoutMs) throw;
            }
        }
        if (waitedMs >= kBusyTimeoutMs) {
            throw HistoryError(
                Arg(Tr("HistoryFile",
                       "Файл истории «%1» держит открытым другая копия программы в режиме, "
                       "который в сетевой папке не работает: закройте её, и история "
                       "продолжится."),
                    FileNameUtf8(path)));
        }
        const int ms = 5 + static_cast<int>(pause() % 40);  // copies apart, not in step
        sqlite3_sleep(ms);
        waitedMs += ms;
    }
}

}  // namespace

SqliteRunHistory::SqliteRunHistory(const std::string& path, HistoryOptions options)
    : db_(LeaveWal(path, options)), options_(options) {
    OpenChecked(db_, options_);
}

// Inserts the key if it is new, then looks the id up. The last inserted row id would not do: when
// the key exists, DO NOTHING inserts no row and that id belongs to some earlier insert.
std::int64_t SqliteRunHistory::ProfileIdForWriting(std::string_view profileKey) {
    db_.Prepare("INSERT INTO profiles(key) VALUES(?1) ON CONFLICT(key) DO NOTHING")
        .BindBlob(1, Utf8ToCp1251(profileKey))
        .Run();
    return ProfileId(profileKey).value();
}

// The key is converted to the same Windows-1251 bytes that ProfileIdForWriting stores, since a
// blob matches only byte for byte. An unknown profile gives nullopt.
std::optional<std::int64_t> SqliteRunHistory::ProfileId(std::string_view profileKey) const {
    SqliteStatement find = db_.Prepare("SELECT id FROM profiles WHERE key = ?1");
    find.BindBlob(1, Utf8ToCp1251(profileKey));
    if (!find.Step()) return std::nullopt;
    return find.Int(0);
}

std::int64_t SqliteRunHistory::InsertRun(std::int64_t profileId, const RunRecord& run,
                                         const std::string& id) {
    SqliteStatement insert = db_.Prepare(
        "INSERT INTO runs(profile_id, finished_at, source, course, lesson, file_name, "
        "characters, errors, duration_ms, speed_cpm, error_percent, outcome, layout, uuid) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
    insert.BindText(14, id);
    insert.Bind(1, profileId);
    if (run.finishedAt) {
        insert.Bind(2, *run.finishedAt);
    } else {
        insert.BindNull(2);
    }
    insert.BindText(3, WordOf(run.source.kind));
    switch (run.source.kind) {
        case SourceKind::kLesson:
            insert.BindBlob(4, Utf8ToCp1251(run.source.course))
                .Bind(5, std::int64_t{run.source.lesson});
            break;
        case SourceKind::kFile:
            insert.BindBlob(6, run.source.fileName);
            break;
        case SourceKind::kDrill:
            break;
    }
    insert.Bind(7, std::int64_t{run.characters})
        .Bind(8, std::int64_t{run.errors})
        .Bind(9, run.durationMs)
        .Bind(10, run.speedCpm)
        .Bind(11, run.errorPercent)
        .BindText(12, WordOf(run.outcome))
        .BindText(13, WordOf(run.layout));
    insert.Run();
    return db_.LastInsertRowId();
}

namespace {

// Binds a tally to four consecutive parameters from `first`.
void BindTally(SqliteStatement& statement, int first, const KeyTally& tally) {
    statement.Bind(first, static_cast<std::int64_t>(tally.hits))
        .Bind(first + 1, static_cast<std::int64_t>(tally.misses))
        .Bind(first + 2, static_cast<std::int64_t>(tally.timeMs))
        .Bind(first + 3, static_cast<std::int64_t>(tally.timedHits));
}

// Turns an insert into an addition when the row already exists: a stored row with 10 hits and a
// new tally of 5 becomes 15. The macro lets the four sum statements share the clause as one
// literal, so each keeps the fixed address that Prepare needs.
#define TAPPALUNDO_ADD_TALLY                                                                     \
    " ON CONFLICT DO UPDATE SET hits = hits + excluded.hits, misses = misses + excluded.misses," \
    " time_ms = time_ms + excluded.time_ms, timed_hits = timed_hits + excluded.timed_hits"

constexpr const char* kInsertKey = "INSERT INTO run_keys VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char* kInsertTypo = "INSERT INTO run_typos VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kInsertSwitches = "INSERT INTO run_switches VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kInsertPair = "INSERT INTO run_pairs VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
constexpr const char* kAddKeyDay =
    "INSERT INTO key_days VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)" TAPPALUNDO_ADD_TALLY;
constexpr const char* kAddKeyBlock =
    "INSERT INTO key_blocks VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)" TAPPALUNDO_ADD_TALLY;
constexpr const char* kAddPairDay =
    "INSERT INTO pair_days VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)" TAPPALUNDO_ADD_TALLY;
constexpr const char* kAddPairBlock =
    "INSERT INTO pair_blocks VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)" TAPPALUNDO_ADD_TALLY;

constexpr const char* kAddKeyTotal =
    "INSERT INTO key_totals VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)" TAPPALUNDO_ADD_TALLY;
constexpr const char* kAddPairTotal =
    "INSERT INTO pair_totals VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)" TAPPALUNDO_ADD_TALLY;

#undef TAPPALUNDO_ADD_TALLY

}  // namespace

void SqliteRunHistory::InsertFigures(std::int64_t profileId, std::int64_t runId,
                                     const RunRecord& run, const RunFigures& figures) {
    const std::string_view layout = WordOf(figures.layout);
    const std::int64_t day = DayOf(*run.finishedAt);
    const std::pair<const char*, std::int64_t> sums[] = {{kAddKeyDay, day},
                                                         {kAddKeyBlock, BlockOf(day)}};
    const std::pair<const char*, std::int64_t> pairSums[] = {{kAddPairDay, day},
                                                             {kAddPairBlock, BlockOf(day)}};
    for (const CharFigures& c : figures.chars) {
        SqliteStatement key = db_.Prepare(kInsertKey);
        key.Bind(1, runId).BindText(2, layout).Bind(3, std::int64_t{c.expected});
        BindTally(key, 4, c.tally);
        key.Run();
        for (const auto& [typed, count] : c.typedInstead) {
            db_.Prepare(kInsertTypo)
                .Bind(1, runId)
                .BindText(2, layout)
                .Bind(3, std::int64_t{c.expected})
                .Bind(4, std::int64_t{typed})
                .Bind(5, std::int64_t{count})
                .Run();
        }
        for (const auto& [sql, bucket] : sums) {
            SqliteStatement sum = db_.Prepare(sql);
            sum.Bind(1, profileId).BindText(2, layout).Bind(3, bucket);
            sum.Bind(4, std::int64_t{c.expected});
            BindTally(sum, 5, c.tally);
            sum.Run();
        }
        SqliteStatement total = db_.Prepare(kAddKeyTotal);
        total.Bind(1, profileId).BindText(2, layout).Bind(3, std::int64_t{c.expected});
        BindTally(total, 4, c.tally);
        total.Run();
    }
    for (const PairStats& p : figures.pairs) {
        SqliteStatement pair = db_.Prepare(kInsertPair);
        pair.Bind(1, runId).BindText(2, layout);
        pair.Bind(3, std::int64_t{p.previous}).Bind(4, std::int64_t{p.ch});
        BindTally(pair, 5, p.tally);
        pair.Run();
        for (const auto& [sql, bucket] : pairSums) {
            SqliteStatement sum = db_.Prepare(sql);
            sum.Bind(1, profileId).BindText(2, layout).Bind(3, bucket);
            sum.Bind(4, std::int64_t{p.previous}).Bind(5, std::int64_t{p.ch});
            BindTally(sum, 6, p.tally);
            sum.Run();
        }
        SqliteStatement total = db_.Prepare(kAddPairTotal);
        total.Bind(1, profileId).BindText(2, layout);
        total.Bind(3, std::int64_t{p.previous}).Bind(4, std::int64_t{p.ch});
        BindTally(total, 5, p.tally);
        total.Run();
    }
    if (figures.switches.Typings() > 0) {
        SqliteStatement switches = db_.Prepare(kInsertSwitches);
        switches.Bind(1, runId).BindText(2, layout);
        BindTally(switches, 3, figures.switches);
        switches.Run();
    }
}

void SqliteRunHistory::RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) {
    if (!run.finishedAt) throw std::invalid_argument("a recorded run has its time");
    SqliteWriteTransaction transaction(db_);
    const std::int64_t profileId = ProfileIdForWriting(run.profileKey);
    const std::int64_t runId = InsertRun(profileId, run, NewRunId());
    for (const RunFigures& one : figures) InsertFigures(profileId, runId, run, one);
    // In the same transaction: a run is in the outbox exactly when it is in the history.
    if (options_.outbox) db_.Prepare("INSERT INTO outbox(run_id) VALUES(?1)").Bind(1, runId).Run();
    transaction.Commit();
}

bool SqliteRunHistory::ImportOldResults(std::string_view profileKey, std::string_view course,
                                        Layout layout, const std::vector<ImportedResult>& results) {
    SqliteWriteTransaction transaction(db_);
    const std::int64_t profileId = ProfileIdForWriting(profileKey);
    {
        SqliteStatement done = db_.Prepare("SELECT imported FROM profiles WHERE id = ?1");
        done.Bind(1, profileId);
        if (done.Step() && done.Int(0) != 0) return false;
    }
    for (const ImportedResult& result : results) {
        RunRecord run;
        run.source = {SourceKind::kLesson, std::string(course), result.lesson, {}};
        run.speedCpm = result.speedCpm;
        run.errorPercent = result.errorPercent;
        run.outcome = RunOutcome::kImported;
        run.layout = layout;
        InsertRun(profileId, run, NewRunId());
    }
    db_.Prepare("UPDATE profiles SET imported = 1 WHERE id = ?1").Bind(1, profileId).Run();
    transaction.Commit();
    return true;
}

namespace {

std::string AsideName(const std::string& path, std::int64_t now) {
    const UtcTime t = UtcTimeOf(now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    // The stamp is only as fine as a second. If the name is taken, "-2" is tried, then "-3", so an
    // earlier damaged file is not overwritten.
    for (int n = 2; std::filesystem::exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Renames the damaged file and its log (kept beside it under the same name) and
// drops its shared-memory index, which describes only that log.
std::string MoveAside(const std::string& path, std::int64_t now) {
    const std::string aside = AsideName(path, now);
    std::filesystem::rename(path, aside);
    std::error_code ignored;
    // A rollback journal (a history on a network file system) goes with it too: left behind, it
    // would be played back into the new file.
    for (const char* log : {"-wal", "-journal"}) {
        if (std::filesystem::exists(path + log)) {
            std::filesystem::rename(path + log, aside + log, ignored);
        }
    }
    std::filesystem::remove(path + "-shm", ignored);
    return aside;
}

}  // namespace

std::string MoveFormerHistory(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    // An existing file at the new place wins and is not replaced. With nothing at either place the
    // new path is returned, and opening it makes the file.
    if (fs::exists(to, error) || !fs::exists(from, error)) return to;
    try {
        // Out of WAL mode its log is folded in and removed: one file to move. SQLite changes
        // the mode only when no other connection has the file open.
        SqliteDb db(from);
        if (db.QueryText("PRAGMA journal_mode = DELETE") != "delete") return from;
    } catch (const SqliteError& e) {
        if (!e.damaged()) return from;
    }
    MakePrivateFolders(ParentFolder(to));
    // If the rename fails, for example across file systems, the old path is returned and the
    // history goes on there.
    fs::rename(from, to, error);
    if (error) return from;
    fs::remove(from + "-shm", error);
    return to;
}

namespace {

// A file made read-only and then writable again leaves SQLite's log and its shared-memory index
// with the mode they were made with, and every later write is refused. They get their owner's
// write permission back when the file has it: that only adds a permission, so a copy that has
// them open goes on as it was. Neither is opened here (that would drop SQLite's locks).
void MendCompanionModes(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || (file.st_mode & S_IWUSR) == 0) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        struct stat st {};
        if (::lstat(companion.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == file.st_uid && (st.st_mode & S_IWUSR) == 0) {
            ::chmod(companion.c_str(), (st.st_mode | S_IWUSR) & 07777);
        }
    }
}

// Moves the damaged file aside and begins a new history in its place.
OpenedHistory StartAfresh(const std::string& path, std::int64_t now,
                          const HistoryOptions& options) {
    std::string aside;
    try {
        aside = MoveAside(path, now);
    } catch (const std::filesystem::filesystem_error& e) {
        return {nullptr, Arg(Arg(Tr("HistoryFile",
                                    "Файл истории «%1» повреждён, а переименовать его не удалось: "
                                    "история не ведётся. Разрешите запись в его папку. Сообщение "
                                    "системы: %2."),
                                 FileNameUtf8(path)),
                             SystemErrorUtf8(e.code().value()))};
    }
    const std::string message =
        Arg(Tr("HistoryFile", "Файл истории повреждён; он сохранён как %1 и начат новый."), aside);
    MakePrivateFile(path);
    try {
        return {std::make_unique<SqliteRunHistory>(path, options), message};
    } catch (const HistoryError& e) {
        return {nullptr, message + " " + e.what()};
    }
}

}  // namespace

OpenedHistory OpenRunHistory(const std::string& path, std::int64_t now, HistoryOpening how,
                             HistoryOptions options) {
    if (path != ":memory:") {
        // The first start: the folder does not exist yet. A new file is the learner's alone, and
        // SQLite gives its log the same mode.
        if (MakePrivateFolders(ParentFolder(path))) MakePrivateFile(path);
        MendCompanionModes(path);
    }
    if (how == HistoryOpening::kDamaged) return StartAfresh(path, now, options);
    try {
        return {std::make_unique<SqliteRunHistory>(path, options), {}};
    } catch (const SqliteError& e) {
        if (!e.damaged()) return {nullptr, e.what()};
    } catch (const HistoryError& e) {
        return {nullptr, e.what()};
    }
    return StartAfresh(path, now, options);
}
