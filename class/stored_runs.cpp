/*
 * Reads stored runs with one SELECT, put together from a fixed column list, the caller's condition
 * and a fixed order, and turns each row into an OutgoingRun. RunOf picks columns by number, so
 * those numbers must follow any change to the list in kColumns. A row that fails to convert is
 * skipped and the rest are still returned.
 */
#include "class/stored_runs.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "class/figures_json.h"

namespace {

// Ends in WHERE, so the condition that follows may not be empty. The file name travels as hex for
// FromHex to undo, and the time as whole seconds for Parse.
constexpr const char* kColumns = R"sql(
SELECT id, profile_key, source_kind, course, lesson, encode(file_name, 'hex'),
       extract(epoch FROM finished_at)::bigint, characters, errors, duration_ms, speed_cpm,
       error_percent, outcome, layout, figures
FROM tappalundo.runs
WHERE )sql";

// PostgreSQL sorts nulls last by default, so NULLS FIRST is what puts undated runs ahead; id
// settles ties.
constexpr const char* kOrder = "\nORDER BY finished_at NULLS FIRST, sent_at, id";

template <typename Number>
bool Parse(const std::string& text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number must fill the whole text: "12x" and "" are both refused.
    return error == std::errc() && end == text.data() + text.size();
}

// Two digits make a byte, so "4a6f" gives "Jo". Empty text gives an empty string, not a failure.
std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // Checking the end catches a pair such as "4g", of which only the 4 is read.
        if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// A row of the columns above as the run it was sent as; nothing when a value cannot be read.
std::optional<OutgoingRun> RunOf(const ClassRows& rows, int i) {
    OutgoingRun out;
    RunRecord& run = out.run;
    out.id = rows.Text(i, 0);
    run.profileKey = rows.Text(i, 1);
    const auto kind = SourceKindOf(rows.Text(i, 2));
    run.source.course = rows.Text(i, 3);
    const auto fileName = FromHex(rows.Text(i, 5));
    // A null time is no error: the run stays undated.
    if (const auto finished = rows.Value(i, 6)) {
        std::int64_t at = 0;
        if (!Parse(*finished, at)) return std::nullopt;
        run.finishedAt = at;
    }
    const auto outcome = OutcomeOf(rows.Text(i, 12));
    const auto layout = LayoutOf(rows.Text(i, 13));
    auto figures = FiguresFromJson(rows.Text(i, 14));
    // Every optional is tested here, before the lines below dereference them.
    if (!kind || !fileName || !outcome || !layout || !figures ||
        !Parse(rows.Text(i, 4), run.source.lesson) || !Parse(rows.Text(i, 7), run.characters) ||
        !Parse(rows.Text(i, 8), run.errors) || !Parse(rows.Text(i, 9), run.durationMs) ||
        !Parse(rows.Text(i, 10), run.speedCpm) || !Parse(rows.Text(i, 11), run.errorPercent)) {
        return std::nullopt;
    }
    run.source.kind = *kind;
    run.source.fileName = *fileName;
    run.outcome = *outcome;
    run.layout = *layout;
    out.figures = std::move(*figures);
    return out;
}

}  // namespace

std::vector<OutgoingRun> ReadStoredRuns(ClassConnection& connection, const std::string& condition,
                                        const std::vector<ClassConnection::Param>& params) {
    const ClassRows rows = connection.Exec(kColumns + condition + kOrder, params);
    std::vector<OutgoingRun> runs;
    runs.reserve(static_cast<std::size_t>(rows.Count()));
    for (int i = 0; i < rows.Count(); ++i) {
        if (std::optional<OutgoingRun> run = RunOf(rows, i)) runs.push_back(std::move(*run));
    }
    return runs;
}
