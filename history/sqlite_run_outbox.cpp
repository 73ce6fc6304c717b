// The outbox of runs for the class server, and the server's runs taken into the history.
#include <algorithm>
#include <string>

#include "history/run_id.h"
#include "history/sqlite_rows.h"
#include "history/sqlite_run_history.h"
#include "text/cp1251.h"

namespace {

// The columns are read by position: 0 to 11 are the run's own fields as RunOf() takes them, 12 is
// the row id for FiguresOf(), 13 the uuid and 14 the profile key. A change in the list must be
// matched in WaitingRuns(). Ordered by row id, so the limit cuts off the runs stored last.
constexpr const char* kWaiting =
    "SELECT r.finished_at, r.source, r.course, r.lesson, r.file_name, r.characters, r.errors, "
    "r.duration_ms, r.speed_cpm, r.error_percent, r.outcome, r.layout, r.id, r.uuid, p.key "
    "FROM outbox o JOIN runs r ON r.id = o.run_id JOIN profiles p ON p.id = r.profile_id "
    "ORDER BY o.run_id LIMIT ?1";

}  // namespace

// Four queries, each adding its rows to the set of their layout. The sets come out in the order in
// which a layout is first met.
std::vector<RunFigures> SqliteRunHistory::FiguresOf(std::int64_t runId) const {
    // In the order of the layouts' words, as the rows come.
    std::vector<RunFigures> all;
    // Finds the set for the layout in column 0 or appends one; a word LayoutOf() cannot read
    // counts as Layout{}. The reference points into `all` and the next append may move it, so use
    // it at once and do not keep it.
    const auto figures = [&all](const SqliteStatement& row) -> RunFigures& {
        const Layout layout = LayoutOf(row.Bytes(0)).value_or(Layout{});
        for (RunFigures& f : all) {
            if (f.layout == layout) return f;
        }
        all.push_back({layout, {}, {}, {}});
        return all.back();
    };
    SqliteStatement keys = db_.Prepare(
        "SELECT layout, ch, hits, misses, time_ms, timed_hits FROM run_keys WHERE run_id = ?1 "
        "ORDER BY layout, ch");
    keys.Bind(1, runId);
    while (keys.Step()) {
        figures(keys).chars.push_back(
            {static_cast<unsigned char>(keys.Int(1)), TallyOf(keys, 2), {}});
    }
    // Has to come after the keys: a typo is hung on a character already in the list, and one whose
    // character has no key row is dropped.
    SqliteStatement typos = db_.Prepare(
        "SELECT layout, ch, typed, count FROM run_typos WHERE run_id = ?1 "
        "ORDER BY layout, ch, typed");
    typos.Bind(1, runId);
    while (typos.Step()) {
        for (CharFigures& c : figures(typos).chars) {
            if (c.expected != static_cast<unsigned char>(typos.Int(1))) continue;
            c.typedInstead.emplace_back(static_cast<unsigned char>(typos.Int(2)),
                                        static_cast<std::uint32_t>(typos.Int(3)));
        }
    }
    SqliteStatement pairs = db_.Prepare(
        "SELECT layout, prev, ch, hits, misses, time_ms, timed_hits FROM run_pairs "
        "WHERE run_id = ?1 ORDER BY layout, prev, ch");
    pairs.Bind(1, runId);
    while (pairs.Step()) {
        figures(pairs).pairs.push_back({static_cast<unsigned char>(pairs.Int(1)),
                                        static_cast<unsigned char>(pairs.Int(2)),
                                        TallyOf(pairs, 3)});
    }
    SqliteStatement switches = db_.Prepare(
        "SELECT layout, hits, misses, time_ms, timed_hits FROM run_switches WHERE run_id = ?1 "
        "ORDER BY layout");
    switches.Bind(1, runId);
    while (switches.Step()) figures(switches).switches = TallyOf(switches, 1);
    return all;
}

// Takes nothing out of the outbox: the same runs are given again until MarkSent() names their ids,
// so a sending that fails loses none.
std::vector<OutgoingRun> SqliteRunHistory::WaitingRuns(std::size_t most) {
    std::vector<OutgoingRun> runs;
    SqliteStatement query = db_.Prepare(kWaiting);
    // 0 gives no runs. SQLite reads a negative limit as no limit, which is what a `most` beyond
    // the signed range would become.
    query.Bind(1, static_cast<std::int64_t>(most));
    std::vector<std::int64_t> rowIds;
    while (query.Step()) {
        runs.push_back({query.Bytes(13), RunOf(query, Cp1251ToUtf8(query.Bytes(14))), {}});
        rowIds.push_back(query.Int(12));
    }
    // The outer query is finished with before FiguresOf() runs its own four for each run;
    // rowIds[i] belongs to runs[i].
    query.Reset();
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i].figures = FiguresOf(rowIds[i]);
    return runs;
}

std::size_t SqliteRunHistory::WaitingCount() {
    return static_cast<std::size_t>(db_.QueryInt("SELECT count(*) FROM outbox"));
}

// Deletes the outbox rows only, the runs stay in the history. All ids go in one commit; an id that
// is unknown or no longer waiting deletes nothing.
void SqliteRunHistory::MarkSent(const std::vector<std::string>& ids) {
    SqliteWriteTransaction transaction(db_);
    for (const std::string& id : ids) {
        db_.Prepare("DELETE FROM outbox WHERE run_id IN (SELECT id FROM runs WHERE uuid = ?1)")
            .BindText(1, id)
            .Run();
    }
    transaction.Commit();
}

// Gives the number of runs newly stored. 120 runs go in as 50, 50 and 20; if a later part throws,
// the earlier ones are already committed, and a repeated call passes over them by their ids.
std::size_t SqliteRunHistory::AddFromServer(std::string_view profileKey,
                                            const std::vector<OutgoingRun>& runs) {
    // A few dozen runs a transaction: a whole history from the server in one would hold the
    // write lock for seconds, and the window recording a run meanwhile would wait for it.
    constexpr std::size_t kRunsATransaction = 50;
    std::size_t added = 0;
    for (std::size_t first = 0; first < runs.size(); first += kRunsATransaction) {
        SqliteWriteTransaction transaction(db_);
        const std::int64_t profileId = ProfileIdForWriting(profileKey);
        const std::size_t end = std::min(runs.size(), first + kRunsATransaction);
        for (std::size_t i = first; i < end; ++i) {
            const OutgoingRun& one = runs[i];
            // An undated run has no day to be counted under; an id not ours names nothing here.
            if (!one.run.finishedAt || !IsRunId(one.id)) continue;
            // Looked up inside the writing transaction, so an id that comes twice in `runs` is
            // found the second time and stored once.
            SqliteStatement known = db_.Prepare("SELECT 1 FROM runs WHERE uuid = ?1");
            known.BindText(1, one.id);
            if (known.Step()) continue;
            known.Reset();
            const std::int64_t runId = InsertRun(profileId, one.run, one.id);
            for (const RunFigures& f : one.figures) InsertFigures(profileId, runId, one.run, f);
            ++added;
        }
        transaction.Commit();
    }
    return added;
}
