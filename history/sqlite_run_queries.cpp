// The questions the statistics window and the drill maker ask of the history.
#include <algorithm>
#include <array>
#include <cmath>

#include "history/flat_map16.h"
#include "history/history_schema.h"
#include "history/sqlite_rows.h"
#include "history/sqlite_run_history.h"
#include "text/cp1251.h"

namespace {

// A period from `since` on is read as whole blocks after since's block, whole days after its
// day up to the end of that block, and the single runs of since's own day (?6 up to ?7).
void BindPeriod(SqliteStatement& query, std::int64_t since) {
    // Were a block 10 days long, a `since` within day 23 would give block 2: blocks from 3 on,
    // days 24 to 29, and the runs from `since` up to the start of day 24. On the last day of a
    // block the range of days is empty, as no day is both above 29 and below 30.
    const std::int64_t day = DayOf(since);
    const std::int64_t block = BlockOf(day);
    query.Bind(3, block);
    query.Bind(4, day).Bind(5, (block + 1) * kDaysPerBlock);
    query.Bind(6, since).Bind(7, (day + 1) * kSecondsPerDay);
}

// Steps through the rows of per-key or per-pair sums (`sql`, kKeyRows or kPairRows) of one
// profile in one layout, from `since` on; of all time, through the totals (`allTime`).
template <typename OnRow>
void ForEachTallyRow(SqliteDb& db, const char* sql, const char* allTime, std::int64_t profileId,
                     Layout layout, std::optional<std::int64_t> since, OnRow onRow) {
    // Both statements must give the same columns in the same order, because `onRow` reads them by
    // position. The statement for all time has only ?1 and ?2, hence the period is bound only with
    // `since`. One key can come in several rows, so `onRow` has to add up, not assign.
    SqliteStatement query = db.Prepare(since ? sql : allTime);
    query.Bind(1, profileId).BindText(2, WordOf(layout));
    if (since) BindPeriod(query, *since);
    while (query.Step()) onRow(query);
}

// The rows are summed here rather than by GROUP BY, which would sort them in a temporary
// table first: half the time for the tens of thousands of pair rows of a long history.
#define TAPPALUNDO_TALLY_COLUMNS "hits, misses, time_ms, timed_hits"

// Column 0 is the character and the tally starts at 1, as in kKeyRows.
constexpr const char* kKeyTotals =
    "SELECT ch, " TAPPALUNDO_TALLY_COLUMNS " FROM key_totals WHERE profile_id = ?1 AND layout = ?2";
// Here the pair takes columns 0 and 1 and the tally starts at 2, as in kPairRows.
constexpr const char* kPairTotals = "SELECT prev, ch, " TAPPALUNDO_TALLY_COLUMNS
                                    " FROM pair_totals WHERE profile_id = ?1 AND layout = ?2";

// The three parts cover separate stretches of time, so no run is counted twice. It must stay UNION
// ALL: a plain UNION drops equal rows, and two days on which a key had the same hits, misses and
// times would count as one.
constexpr const char* kKeyRows =
    "SELECT ch, " TAPPALUNDO_TALLY_COLUMNS
    " FROM key_blocks WHERE profile_id = ?1 AND layout = ?2 AND block > ?3"
    " UNION ALL SELECT ch, " TAPPALUNDO_TALLY_COLUMNS
    " FROM key_days WHERE profile_id = ?1 AND layout = ?2 AND day > ?4 AND day < ?5"
    " UNION ALL SELECT k.ch, k.hits, k.misses, k.time_ms, k.timed_hits"
    " FROM runs r JOIN run_keys k ON k.run_id = r.id"
    " WHERE r.profile_id = ?1 AND k.layout = ?2 AND r.finished_at >= ?6 AND r.finished_at < ?7";

// The same three parts as kKeyRows with the same parameters, so BindPeriod() serves both; a change
// to the bounds of one belongs in the other too.
constexpr const char* kPairRows =
    "SELECT prev, ch, " TAPPALUNDO_TALLY_COLUMNS
    " FROM pair_blocks WHERE profile_id = ?1 AND layout = ?2 AND block > ?3"
    " UNION ALL SELECT prev, ch, " TAPPALUNDO_TALLY_COLUMNS
    " FROM pair_days WHERE profile_id = ?1 AND layout = ?2 AND day > ?4 AND day < ?5"
    " UNION ALL SELECT p.prev, p.ch, p.hits, p.misses, p.time_ms, p.timed_hits"
    " FROM runs r JOIN run_pairs p ON p.run_id = r.id"
    " WHERE r.profile_id = ?1 AND p.layout = ?2 AND r.finished_at >= ?6 AND r.finished_at < ?7";

// From ?5 up to ?8: the whole days between ?3 and ?4 from their sums, the runs of the first
// day (up to ?6) and of the last (from ?7) one by one.
constexpr const char* kKeyRowsBetween =
    "SELECT ch, " TAPPALUNDO_TALLY_COLUMNS
    " FROM key_days WHERE profile_id = ?1 AND layout = ?2 AND day > ?3 AND day < ?4"
    " UNION ALL SELECT k.ch, k.hits, k.misses, k.time_ms, k.timed_hits"
    " FROM runs r JOIN run_keys k ON k.run_id = r.id"
    " WHERE r.profile_id = ?1 AND k.layout = ?2 AND r.finished_at >= ?5 AND r.finished_at < ?6"
    " UNION ALL SELECT k.ch, k.hits, k.misses, k.time_ms, k.timed_hits"
    " FROM runs r JOIN run_keys k ON k.run_id = r.id"
    " WHERE r.profile_id = ?1 AND k.layout = ?2 AND r.finished_at >= ?7 AND r.finished_at < ?8";

#undef TAPPALUNDO_TALLY_COLUMNS

// A stopped run is left out: its speed and errors cover only a part of the text, so CourseTable()
// does not let it compete for the best result.
bool TypedToItsEnd(RunOutcome outcome) {
    return outcome == RunOutcome::kPassed || outcome == RunOutcome::kFailed ||
           outcome == RunOutcome::kImported;
}

// Speed decides, errors only break a tie: 200 at 3% beats 190 at 0%, and 200 at 2% beats 200 at
// 3%. Two equal results are neither better than the other, so the one already held stays.
bool Better(const LessonResult& a, const LessonResult& b) {
    return a.speedCpm > b.speedCpm || (a.speedCpm == b.speedCpm && a.errorPercent < b.errorPercent);
}

}  // namespace

// An unknown profile gives an empty list, as a profile without runs does.
std::vector<RunRecord> SqliteRunHistory::Runs(std::string_view profileKey,
                                              const RunFilter& filter) const {
    std::vector<RunRecord> runs;
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return runs;
    // NULL sorts first: imported runs lead. Ties keep the order of recording.
    SqliteStatement query = db_.Prepare(
        "SELECT finished_at, source, course, lesson, file_name, characters, errors, "
        "duration_ms, speed_cpm, error_percent, outcome, layout FROM runs "
        "WHERE profile_id = ?1 AND (?2 IS NULL OR source = ?2) AND (?3 IS NULL OR lesson = ?3) "
        "ORDER BY finished_at, id");
    query.Bind(1, *profileId);
    // A parameter left unbound is NULL in SQLite, and its condition then lets each row through.
    // kAll binds neither; kOneLesson binds the lesson and falls through to bind the source as
    // well, so that a row of another source with the same lesson number stays out.
    switch (filter.kind) {
        case RunFilter::Kind::kAll:
            break;
        case RunFilter::Kind::kOneLesson:
            query.Bind(3, std::int64_t{filter.lesson});
            [[fallthrough]];
        case RunFilter::Kind::kLessons:
            query.BindText(2, WordOf(SourceKind::kLesson));
            break;
        case RunFilter::Kind::kFiles:
            query.BindText(2, WordOf(SourceKind::kFile));
            break;
        case RunFilter::Kind::kDrills:
            query.BindText(2, WordOf(SourceKind::kDrill));
            break;
    }
    // Made room for at once: a long history's vector grows by copies otherwise.
    SqliteStatement count = db_.Prepare("SELECT count(*) FROM runs WHERE profile_id = ?1");
    count.Bind(1, *profileId);
    // Counts the runs of the profile without the filter, so it is an upper bound: a filtered list
    // may leave room unused but does not outgrow it, unless another copy records in between.
    if (count.Step()) runs.reserve(static_cast<std::size_t>(count.Int(0)));
    count.Reset();
    RunReader reader(profileKey);
    while (query.Step()) runs.push_back(reader.Read(query));
    return runs;
}

// The characters come in ascending order of their byte, and those without a typing in the period
// are left out.
std::vector<KeyStats> SqliteRunHistory::KeyStatistics(std::string_view profileKey, Layout layout,
                                                      std::optional<std::int64_t> since) const {
    std::vector<KeyStats> stats;
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return stats;
    // One slot for each value of a byte, so the cast to unsigned char below cannot lead outside
    // the array. Rows of the same character from blocks, days and single runs meet in one slot.
    std::array<KeyTally, 256> sums{};
    ForEachTallyRow(db_, kKeyRows, kKeyTotals, *profileId, layout, since,
                    [&](const SqliteStatement& row) {
                        sums[static_cast<unsigned char>(row.Int(0))] += TallyOf(row, 1);
                    });
    for (int c = 0; c < 256; ++c) {
        const KeyTally& tally = sums[static_cast<std::size_t>(c)];
        if (tally.Typings() > 0) stats.push_back({static_cast<unsigned char>(c), tally});
    }
    return stats;
}

// The period takes in `from` and leaves out `until`, so adjoining periods share no run. An empty
// or reversed period gives no rows.
std::vector<KeyStats> SqliteRunHistory::KeyStatisticsBetween(std::string_view profileKey,
                                                             Layout layout, std::int64_t from,
                                                             std::int64_t until) const {
    std::vector<KeyStats> stats;
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId || until <= from) return stats;
    const std::int64_t firstDay = DayOf(from);
    const std::int64_t lastDay = DayOf(until);
    // With `from` in day 10 and `until` in day 13, days 11 and 12 come from their sums, and the
    // runs of day 10 from `from` on and of day 13 before `until` are read singly.
    const std::int64_t firstDayEnd = (firstDay + 1) * kSecondsPerDay;
    SqliteStatement query = db_.Prepare(kKeyRowsBetween);
    query.Bind(1, *profileId).BindText(2, WordOf(layout));
    query.Bind(3, firstDay).Bind(4, lastDay);
    // When both ends lie in one day, the first part stops at `until`, and the last would start at
    // the end of that day, after `until`, so it is empty. Without this min and max the runs of
    // that day would be counted twice, and runs outside the period with them.
    query.Bind(5, from).Bind(6, std::min(until, firstDayEnd));
    query.Bind(7, std::max(lastDay * kSecondsPerDay, firstDayEnd)).Bind(8, until);
    std::array<KeyTally, 256> sums{};
    while (query.Step()) sums[static_cast<unsigned char>(query.Int(0))] += TallyOf(query, 1);
    for (int c = 0; c < 256; ++c) {
        const KeyTally& tally = sums[static_cast<std::size_t>(c)];
        if (tally.Typings() > 0) stats.push_back({static_cast<unsigned char>(c), tally});
    }
    return stats;
}

// `minTyped` is held against characters and errors together. A run without a date fails the
// comparison with NULL and is not counted.
RunTotals SqliteRunHistory::Totals(std::string_view profileKey, std::int64_t from,
                                   std::int64_t until, int minTyped) const {
    RunTotals totals;
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return totals;
    // SUM over no rows is NULL, so COALESCE turns it into 0; COUNT gives 0 by itself.
    SqliteStatement query = db_.Prepare(
        "SELECT COUNT(*), COALESCE(SUM(characters), 0), COALESCE(SUM(errors), 0), "
        "COALESCE(SUM(duration_ms), 0) FROM runs "
        "WHERE profile_id = ?1 AND finished_at >= ?2 AND finished_at < ?3 "
        "AND characters + errors >= ?4");
    query.Bind(1, *profileId).Bind(2, from).Bind(3, until).Bind(4, std::int64_t{minTyped});
    if (query.Step()) {
        totals.runs = query.Int(0);
        totals.characters = query.Int(1);
        totals.errors = query.Int(2);
        totals.durationMs = query.Int(3);
    }
    return totals;
}

std::vector<PairStats> SqliteRunHistory::PairStatistics(std::string_view profileKey, Layout layout,
                                                        std::optional<std::int64_t> since) const {
    std::vector<PairStats> stats;
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return stats;
    FlatMap16<KeyTally> sums(4096);
    ForEachTallyRow(
        db_, kPairRows, kPairTotals, *profileId, layout, since, [&](const SqliteStatement& row) {
            // Both bytes are packed into one 16-bit key, the previous character in the high half:
            // 0x41 before 0x42 becomes 0x4142. The ForEach below takes it apart the same way.
            sums[static_cast<std::uint16_t>((row.Int(0) & 0xFF) << 8 | (row.Int(1) & 0xFF))] +=
                TallyOf(row, 2);
        });
    stats.reserve(sums.size());
    sums.ForEach([&](std::uint16_t key, const KeyTally& tally) {
        stats.push_back(
            {static_cast<unsigned char>(key >> 8), static_cast<unsigned char>(key & 0xFF), tally});
    });
    // Sorted by the previous character, then by the one typed, so the result does not hang on the
    // order in which the map is walked.
    std::sort(stats.begin(), stats.end(), [](const PairStats& a, const PairStats& b) {
        return a.previous != b.previous ? a.previous < b.previous : a.ch < b.ch;
    });
    return stats;
}

namespace {

// Each expected character's confusions, the most frequent first.
void SortConfusions(std::vector<Confusion>& list) {
    // Equal counts are ordered by the typed character, which keeps the order the same from call to
    // call.
    std::sort(list.begin(), list.end(), [](const Confusion& a, const Confusion& b) {
        if (a.expected != b.expected) return a.expected < b.expected;
        return a.count != b.count ? a.count > b.count : a.typed < b.typed;
    });
}

// Adds `count` to the pair's entry of `list`, or a new entry.
void AddConfusion(std::vector<Confusion>& list, unsigned char expected, unsigned char typed,
                  std::uint64_t count) {
    // A linear search, fit for the short list of a single run; Confusions() lets SQLite do the
    // grouping instead.
    for (Confusion& c : list) {
        if (c.expected == expected && c.typed == typed) {
            c.count += count;
            return;
        }
    }
    list.push_back({expected, typed, count});
}

}  // namespace

// Read from the typos of the single runs, not from sums by day. Without `since` ?3 stays NULL and
// undated runs count too; with it they fall out, as NULL is not at or after any time.
std::vector<Confusion> SqliteRunHistory::Confusions(std::string_view profileKey, Layout layout,
                                                    std::optional<std::int64_t> since) const {
    std::vector<Confusion> list;
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return list;
    SqliteStatement query = db_.Prepare(
        "SELECT t.ch, t.typed, sum(t.count) FROM runs r JOIN run_typos t ON t.run_id = r.id"
        " WHERE r.profile_id = ?1 AND t.layout = ?2 AND (?3 IS NULL OR r.finished_at >= ?3)"
        " GROUP BY t.ch, t.typed");
    query.Bind(1, *profileId).BindText(2, WordOf(layout));
    if (since) query.Bind(3, *since);
    while (query.Step()) {
        list.push_back({static_cast<unsigned char>(query.Int(0)),
                        static_cast<unsigned char>(query.Int(1)),
                        static_cast<std::uint64_t>(query.Int(2))});
    }
    SortConfusions(list);
    return list;
}

// Entry i belongs to run i of Runs() with kAll, so the ORDER BY of the two must stay alike. The
// LEFT JOIN keeps runs without typos; an inner join would drop them and shift the later entries.
std::vector<std::vector<Confusion>> SqliteRunHistory::ConfusionsByRun(
    std::string_view profileKey) const {
    std::vector<std::vector<Confusion>> runs;
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return runs;
    // In the order Runs() lists them; a run without typos has one row of NULLs.
    SqliteStatement query = db_.Prepare(
        "SELECT r.id, t.ch, t.typed, t.count FROM runs r LEFT JOIN run_typos t ON t.run_id = r.id"
        " WHERE r.profile_id = ?1 ORDER BY r.finished_at, r.id");
    query.Bind(1, *profileId);
    std::optional<std::int64_t> current;
    while (query.Step()) {
        // The ordering keeps the rows of a run together, so a new id means the run before is
        // complete and can be sorted. The last run has no successor and is sorted after the loop.
        if (!current || *current != query.Int(0)) {
            if (!runs.empty()) SortConfusions(runs.back());
            runs.emplace_back();
            current = query.Int(0);
        }
        // The empty list for this run has been added already, and that is all it needs.
        if (query.IsNull(1)) continue;
        // Layouts are not told apart here: the same mistake made in two layouts of one run comes
        // as two rows and is added into one entry.
        AddConfusion(runs.back(), static_cast<unsigned char>(query.Int(1)),
                     static_cast<unsigned char>(query.Int(2)),
                     static_cast<std::uint64_t>(query.Int(3)));
    }
    if (!runs.empty()) SortConfusions(runs.back());
    return runs;
}

// Sums the switches over all layouts; the tally is empty for an unknown profile.
KeyTally SqliteRunHistory::Switches(std::string_view profileKey,
                                    std::optional<std::int64_t> since) const {
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return {};
    SqliteStatement query = db_.Prepare(
        "SELECT sum(s.hits), sum(s.misses), sum(s.time_ms), sum(s.timed_hits)"
        " FROM runs r JOIN run_switches s ON s.run_id = r.id"
        " WHERE r.profile_id = ?1 AND (?2 IS NULL OR r.finished_at >= ?2)");
    query.Bind(1, *profileId);
    if (since) query.Bind(2, *since);
    // An aggregate without GROUP BY gives one row even when no run matches, with NULL in each sum,
    // so the empty case shows in the NULL and not in Step().
    if (!query.Step() || query.IsNull(0)) return {};
    return TallyOf(query, 0);
}

// One pass builds the table: the rows come sorted by lesson, so only the last entry can belong to
// the current row, and within a lesson they run from the oldest to the newest, undated ones first.
// Lessons without a run have no entry.
std::vector<CourseRow> SqliteRunHistory::CourseTable(std::string_view profileKey,
                                                     std::string_view course) const {
    std::vector<CourseRow> rows;
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return rows;
    SqliteStatement query = db_.Prepare(
        "SELECT lesson, finished_at, speed_cpm, error_percent, outcome FROM runs "
        "WHERE profile_id = ?1 AND source = 'lesson' AND course = ?2 "
        "ORDER BY lesson, finished_at, id");
    // SQLite does not hold a text equal to a blob even when their bytes agree, so the kind of
    // binding matters here as much as the encoding.
    query.Bind(1, *profileId).BindBlob(2, Utf8ToCp1251(course));
    while (query.Step()) {
        const int lesson = static_cast<int>(query.Int(0));
        // An outcome word that cannot be read counts as stopped: the run is still an attempt and
        // may be the last, but is neither the best nor the first passed.
        const LessonResult result{query.Double(2), query.Double(3),
                                  OutcomeOf(query.Bytes(4)).value_or(RunOutcome::kStopped)};
        if (rows.empty() || rows.back().lesson != lesson) rows.push_back({lesson, 0, {}, {}, {}});
        CourseRow& row = rows.back();
        ++row.attempts;
        // Overwritten by each row, so the newest run of the lesson remains.
        row.last = result;
        // Of equal results the earliest stays the best, since Better() is strict.
        if (TypedToItsEnd(result.outcome) && (!row.best || Better(result, *row.best))) {
            row.best = result;
        }
        // The rows come in order of time, so the first pass met is the earliest, and later ones
        // must not replace it.
        if (result.outcome == RunOutcome::kPassed && !row.firstPassed) {
            row.firstPassed = query.Int(1);
        }
    }
    return rows;
}

// Nothing is given for an unknown profile, one without dated runs, or a layout word that cannot be
// read. Undated runs are left out because they have no place in time; of runs that ended in the
// same second the one stored last wins.
std::optional<Layout> SqliteRunHistory::LastLayout(std::string_view profileKey) const {
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId) return std::nullopt;
    SqliteStatement query = db_.Prepare(
        "SELECT layout FROM runs WHERE profile_id = ?1 AND finished_at IS NOT NULL "
        "ORDER BY finished_at DESC, id DESC LIMIT 1");
    query.Bind(1, *profileId);
    if (!query.Step()) return std::nullopt;
    return LayoutOf(query.Bytes(0));
}

// Gives one entry for each of `chars`, in their order, with an empty tally where nothing was typed
// or the profile is unknown. An entry holds at most `typings` typings, fewer if the history has no
// more.
std::vector<KeyStats> SqliteRunHistory::RecentKeyStatistics(std::string_view profileKey,
                                                            Layout layout,
                                                            const std::vector<unsigned char>& chars,
                                                            std::uint64_t typings) const {
    std::vector<KeyStats> stats;
    for (const unsigned char ch : chars) stats.push_back({ch, {}});
    const std::optional<std::int64_t> profileId = ProfileId(profileKey);
    if (!profileId || chars.empty()) return stats;
    std::array<int, 256> where{};
    where.fill(-1);
    // Leads from a character to its place in `stats`, with -1 for those not asked for. The
    // characters have to be distinct: of a repeated one only the last place would be filled, and
    // `lacking` would not come down to 0.
    for (std::size_t i = 0; i < chars.size(); ++i) where[chars[i]] = static_cast<int>(i);
    // The rows of every run, newest first; reading stops once every character has enough.
    SqliteStatement query = db_.Prepare(
        "SELECT k.ch, k.hits, k.misses, k.time_ms, k.timed_hits"
        " FROM runs r JOIN run_keys k ON k.run_id = r.id"
        " WHERE r.profile_id = ?1 AND k.layout = ?2 AND r.finished_at IS NOT NULL"
        " ORDER BY r.finished_at DESC, r.id DESC");
    query.Bind(1, *profileId).BindText(2, WordOf(layout));
    std::size_t lacking = chars.size();
    while (lacking > 0 && query.Step()) {
        const int i = where[static_cast<unsigned char>(query.Int(0))];
        if (i < 0) continue;
        KeyTally& tally = stats[static_cast<std::size_t>(i)].tally;
        // A full tally takes no more rows. This also keeps the subtraction below from wrapping
        // around and `lacking` from being lowered twice for one character.
        if (tally.Typings() >= typings) continue;
        KeyTally run = TallyOf(query, 1);
        const std::uint64_t wanted = typings - tally.Typings();
        // With 100 typings wanted and 80 held, a run of 45 hits, 5 misses, 9000 ms and 40 timed
        // hits is cut to 20 typings. The share is 0.4, which gives 2 misses, 18 hits, 3600 ms and
        // 16 timed hits.
        if (run.Typings() > wanted) {
            // Only part of this run is wanted: that share of each of its sums.
            const double share = static_cast<double>(wanted) / static_cast<double>(run.Typings());
            auto part = [&](std::uint64_t v) {
                return static_cast<std::uint64_t>(std::llround(static_cast<double>(v) * share));
            };
            run.misses = part(run.misses);
            // Taken as the remainder, not rounded on its own, so hits and misses make up exactly
            // `wanted` and the tally ends at `typings`.
            run.hits = wanted - run.misses;
            run.timeMs = part(run.timeMs);
            // Rounding could leave more timed hits than hits: one typing out of 1 hit, 1 miss and
            // 1 timed hit rounds the miss up to 1, leaves 0 hits, and would still round the timed
            // hit to 1.
            run.timedHits = std::min(run.hits, part(run.timedHits));
        }
        tally += run;
        if (tally.Typings() >= typings) --lacking;
    }
    return stats;
}
