#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "history/run_history.h"
#include "history/run_outbox.h"
#include "history/sqlite_db.h"

// How a history file is kept.
struct HistoryOptions {
    // Every run recorded also waits in the outbox for the class server, in the same
    // transaction.
    bool outbox = false;
    // The file lies on a network file system: a rollback journal with locks, never WAL, whose
    // shared memory such file systems do not share between machines.
    bool networkFileSystem = false;
};

// The run history in an SQLite file, in WAL mode so two running copies can record at once
// (on a network file system with a rollback journal instead). Every run has an id of its own.
// Opening reads the schema version and migrates an older file; a file already current is not
// written. Every run is stored in one transaction: its row, its per-key and per-pair rows and
// the sums by day and by block of days. Profile keys and course names are kept in the file as
// Windows-1251 bytes.
class SqliteRunHistory : public RunHistory, public RunOutbox {
  public:
    // Opens or makes the file (":memory:" for a database of one's own). Throws SqliteError
    // (damaged() for a file that is not a database, a damaged one, or another program's
    // database) or HistoryError (a file written by a newer version of the program).
    explicit SqliteRunHistory(const std::string& path, HistoryOptions options = {});

    void RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) override;
    bool ImportOldResults(std::string_view profileKey, std::string_view course, Layout layout,
                          const std::vector<ImportedResult>& results) override;
    std::vector<RunRecord> Runs(std::string_view profileKey,
                                const RunFilter& filter) const override;
    std::vector<KeyStats> KeyStatistics(std::string_view profileKey, Layout layout,
                                        std::optional<std::int64_t> since) const override;
    std::vector<KeyStats> RecentKeyStatistics(std::string_view profileKey, Layout layout,
                                              const std::vector<unsigned char>& chars,
                                              std::uint64_t typings) const override;
    std::vector<PairStats> PairStatistics(std::string_view profileKey, Layout layout,
                                          std::optional<std::int64_t> since) const override;
    std::vector<Confusion> Confusions(std::string_view profileKey, Layout layout,
                                      std::optional<std::int64_t> since) const override;
    std::vector<std::vector<Confusion>> ConfusionsByRun(std::string_view profileKey) const override;
    std::vector<KeyStats> KeyStatisticsBetween(std::string_view profileKey, Layout layout,
                                               std::int64_t from,
                                               std::int64_t until) const override;
    RunTotals Totals(std::string_view profileKey, std::int64_t from, std::int64_t until,
                     int minTyped) const override;
    KeyTally Switches(std::string_view profileKey,
                      std::optional<std::int64_t> since) const override;
    std::vector<CourseRow> CourseTable(std::string_view profileKey,
                                       std::string_view course) const override;
    std::optional<Layout> LastLayout(std::string_view profileKey) const override;

    std::vector<OutgoingRun> WaitingRuns(std::size_t most) override;
    std::size_t WaitingCount() override;
    void MarkSent(const std::vector<std::string>& ids) override;
    std::size_t AddFromServer(std::string_view profileKey,
                              const std::vector<OutgoingRun>& runs) override;

  private:
    std::int64_t ProfileIdForWriting(std::string_view profileKey);
    std::optional<std::int64_t> ProfileId(std::string_view profileKey) const;
    std::int64_t InsertRun(std::int64_t profileId, const RunRecord& run, const std::string& id);
    // The figures of a stored run, one set per layout it was typed in.
    std::vector<RunFigures> FiguresOf(std::int64_t runId) const;
    void InsertFigures(std::int64_t profileId, std::int64_t runId, const RunRecord& run,
                       const RunFigures& figures);

    // Queries prepare and reset statements: the connection changes, the history does not.
    mutable SqliteDb db_;
    HistoryOptions options_;
};

// An opened history, or why there is none.
struct OpenedHistory {
    std::unique_ptr<RunHistory> history;  // none when no history can be kept
    std::string message;                  // for the user (UTF-8); empty when all went well
};

// How the history file is to be taken: as it is found, or as damaged (found so in use).
enum class HistoryOpening { kAsFound, kDamaged };

// Opens the history file at `path`. A damaged file is renamed to
// "<path>.damaged-YYYYMMDD-HHMMSS" (`now`, UTC seconds, gives the time) and a new history is
// started; the message then says so.
OpenedHistory OpenRunHistory(const std::string& path, std::int64_t now,
                             HistoryOpening how = HistoryOpening::kAsFound,
                             HistoryOptions options = {});

// Moves a history file from where an earlier version kept it (`from`) to `to`, when `to` does
// not exist yet, and gives the path to open. A file another copy of the program still has open
// stays where it is this time (its path is given); a damaged one is moved as it is.
std::string MoveFormerHistory(const std::string& from, const std::string& to);
