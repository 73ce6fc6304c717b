/*
 * Builds the teacher's report from three queries run in one read-only transaction: figures summed
 * per learner, the highest lesson of each course, and the key figures of the latest runs. The
 * first query decides which rows there are and their order; the other two fill maps keyed by the
 * learner's role name. After the commit the maps are joined to the rows in memory, where the
 * weakest keys are also ranked. A figure that is missing or does not parse becomes nothing, or 0
 * where the row holds a plain count.
 */
#include "class/class_report.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "class/figures_json.h"
#include "history/key_tally.h"

namespace {

// One row a learner of each class the role sees; the runs' figures summed on the server. This
// week has no end: a run stamped a little after `now` (a lab machine's clock ahead of the
// teacher's) is this week's.
constexpr const char* kSummary = R"sql(
WITH class AS (SELECT class_role, learner FROM tappalundo.class_learners()),
ranked AS (
  SELECT r.learner, r.finished_at, r.duration_ms, r.speed_cpm, r.error_percent,
         row_number() OVER (PARTITION BY r.learner
                            ORDER BY r.finished_at DESC NULLS LAST, r.sent_at DESC) AS recent
  FROM tappalundo.runs r
  WHERE r.learner IN (SELECT learner FROM class)
),
per_learner AS (
  SELECT learner, count(*) AS runs,
         extract(epoch FROM max(finished_at))::bigint AS last_at,
         coalesce(sum(duration_ms) FILTER (WHERE finished_at > to_timestamp($1::bigint - 604800)),
                  0) AS ms_week,
         count(*) FILTER (WHERE finished_at > to_timestamp($1::bigint - 604800)) AS runs_week,
         avg(speed_cpm) FILTER (WHERE recent <= 5) AS speed5,
         avg(error_percent) FILTER (WHERE recent <= 5) AS errors5,
         avg(speed_cpm) FILTER (WHERE finished_at > to_timestamp($1::bigint - 1209600)
                                  AND finished_at <= to_timestamp($1::bigint - 604800))
           AS speed_before,
         avg(error_percent) FILTER (WHERE finished_at > to_timestamp($1::bigint - 1209600)
                                      AND finished_at <= to_timestamp($1::bigint - 604800))
           AS errors_before
  FROM ranked GROUP BY learner
)
SELECT c.class_role, c.learner, coalesce(p.runs, 0), p.last_at, coalesce(p.ms_week, 0),
       coalesce(p.runs_week, 0), p.speed5, p.errors5, p.speed_before, p.errors_before
FROM class c LEFT JOIN per_learner p ON p.learner = c.learner
ORDER BY c.class_role COLLATE "C", c.learner COLLATE "C")sql";

// A lesson counts whatever its outcome, a failed or stopped one too. The sort by course puts each
// learner's list in name order, as ReadClassReport appends the rows as they come.
constexpr const char* kLessons = R"sql(
SELECT learner, course, max(lesson)
FROM tappalundo.runs
WHERE source_kind = 'lesson' AND learner IN (SELECT learner FROM tappalundo.class_learners())
GROUP BY learner, course
ORDER BY learner, course COLLATE "C")sql";

// Each learner's latest runs, read through the index rather than by ranking every run.
constexpr const char* kRecentFigures = R"sql(
SELECT c.learner, r.figures
FROM (SELECT DISTINCT learner FROM tappalundo.class_learners()) c
CROSS JOIN LATERAL (
  SELECT figures FROM tappalundo.runs
  WHERE learner = c.learner
  ORDER BY finished_at DESC NULLS LAST, sent_at DESC
  LIMIT $1::integer
) r)sql";

// Takes the text only when the number is the whole of it: "12" gives 12, while "12x" or a value
// too large for the type gives nothing. from_chars ignores the locale, so a "." is the decimal
// point on any system.
template <typename Number>
std::optional<Number> NumberOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    Number n{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return n;
}

// 250 now against 230 before gives 20. Error shares of 3.0 against 4.5 give -1.5, so for errors a
// negative trend is the better one.
std::optional<double> Difference(std::optional<double> now, std::optional<double> before) {
    if (!now || !before) return std::nullopt;
    return *now - *before;
}

// The keys missed most often, as ranked for the report.
std::vector<unsigned char> WeakestKeys(const std::map<unsigned char, KeyTally>& keys) {
    std::vector<std::pair<unsigned char, KeyTally>> judged;
    for (const auto& [ch, tally] : keys) {
        // With the threshold at 20, a key with 19 typings stays out however often it was missed.
        if (tally.Typings() >= kWeakKeyTypings && tally.misses > 0) judged.emplace_back(ch, tally);
    }
    // Stable, so keys with equal miss rates stay in the map's order, by character code.
    std::stable_sort(judged.begin(), judged.end(), [](const auto& a, const auto& b) {
        return a.second.MissRate() > b.second.MissRate();
    });
    std::vector<unsigned char> weakest;
    for (std::size_t i = 0; i < judged.size() && i < 3; ++i) weakest.push_back(judged[i].first);
    return weakest;
}

// The column numbers follow kSummary's SELECT list, so a column moved there must move here too. A
// learner without runs still has a row through the LEFT JOIN: counts of 0, and no date, means or
// trends.
ClassReportRow SummaryRow(const ClassRows& rows, int i) {
    ClassReportRow row;
    row.classRole = rows.Text(i, 0);
    row.learner = rows.Text(i, 1);
    row.runs = NumberOf<int>(rows.Value(i, 2)).value_or(0);
    row.lastRunAt = NumberOf<std::int64_t>(rows.Value(i, 3));
    row.msThisWeek = NumberOf<std::int64_t>(rows.Value(i, 4)).value_or(0);
    row.runsThisWeek = NumberOf<int>(rows.Value(i, 5)).value_or(0);
    row.lastFiveSpeed = NumberOf<double>(rows.Value(i, 6));
    row.lastFiveErrorPercent = NumberOf<double>(rows.Value(i, 7));
    row.speedTrend = Difference(row.lastFiveSpeed, NumberOf<double>(rows.Value(i, 8)));
    row.errorPercentTrend =
        Difference(row.lastFiveErrorPercent, NumberOf<double>(rows.Value(i, 9)));
    return row;
}

}  // namespace

std::vector<ClassReportRow> ReadClassReport(ClassConnection& connection, std::int64_t now) {
    // REPEATABLE READ gives the three queries one snapshot; otherwise a run arriving between them
    // could show in a learner's lessons but not in their run count.
    connection.Exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    std::vector<ClassReportRow> report;
    std::map<std::string, std::vector<std::pair<std::string, int>>> lessons;
    std::map<std::string, std::map<unsigned char, KeyTally>> keys;
    try {
        // With `now` at 2000000, this week is everything after 1395200, and the week before runs
        // from after 790400 up to and including 1395200, so no run falls in both. An undated run
        // counts in the total but in neither week.
        const ClassRows summary = connection.Exec(kSummary, {Text(std::to_string(now))});
        for (int i = 0; i < summary.Count(); ++i) report.push_back(SummaryRow(summary, i));
        const ClassRows courses = connection.Exec(kLessons);
        for (int i = 0; i < courses.Count(); ++i) {
            lessons[courses.Text(i, 0)].emplace_back(
                courses.Text(i, 1), NumberOf<int>(courses.Value(i, 2)).value_or(0));
        }
        const ClassRows figures =
            connection.Exec(kRecentFigures, {Text(std::to_string(kWeakKeyRuns))});
        for (int i = 0; i < figures.Count(); ++i) {
            auto& tallies = keys[figures.Text(i, 0)];
            // Figures that give nothing add no tallies instead of ending the report. value_or
            // returns the vector by value, which the loop keeps alive; a reference into the
            // temporary optional would dangle before C++23.
            for (const RunFigures& layout :
                 FiguresFromJson(figures.Text(i, 1)).value_or(std::vector<RunFigures>{})) {
                for (const CharFigures& ch : layout.chars) tallies[ch.expected] += ch.tally;
            }
        }
        connection.Exec("COMMIT");
    } catch (const ClassError&) {
        // COMMIT is inside the try as well, so a statement failing at any step ends the
        // transaction before the error goes on to the caller.
        RollBack(connection);
        throw;
    }
    for (ClassReportRow& row : report) {
        // Copied, not moved: a learner in two classes has two rows that read the same entry.
        // Indexing makes an empty entry for a learner without runs.
        row.lessons = lessons[row.learner];
        row.weakestKeys = WeakestKeys(keys[row.learner]);
    }
    return report;
}
