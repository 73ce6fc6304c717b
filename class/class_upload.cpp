#include "class/class_upload.h"

#include <charconv>
#include <cstdint>

#include "class/figures_json.h"

namespace {

// A run already on the server (the same id) is left as it is, so a run sent twice is stored
// once; the learner is the connected role, which the policy checks.
constexpr const char* kInsert = R"sql(
INSERT INTO tappalundo.runs (id, profile_key, source_kind, course, lesson, file_name,
                             finished_at, characters, errors, duration_ms, speed_cpm,
                             error_percent, outcome, layout, figures)
VALUES ($1::uuid, $2, $3, $4, $5::integer, $6::bytea, to_timestamp($7::bigint), $8::integer,
        $9::integer, $10::bigint, $11::double precision, $12::double precision, $13, $14,
        $15::jsonb)
ON CONFLICT (id) DO NOTHING)sql";

constexpr const char* kSelect = R"sql(
SELECT id, profile_key, source_kind, course, lesson, encode(file_name, 'hex'),
       extract(epoch FROM finished_at)::bigint, characters, errors, duration_ms, speed_cpm,
       error_percent, outcome, layout, figures
FROM tappalundo.runs
WHERE learner = coalesce($1, current_user::text)
ORDER BY finished_at NULLS FIRST, sent_at, id)sql";

// Shortest text that reads back as the same double, with a "." whatever the locale.
std::string DoubleText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

template <typename Number>
bool Parse(const std::string& text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<ClassConnection::Param> ParamsOf(const OutgoingRun& outgoing) {
    const RunRecord& run = outgoing.run;
    std::optional<std::string> finished;
    if (run.finishedAt) finished = std::to_string(*run.finishedAt);
    return {
        Text(outgoing.id),
        Text(run.profileKey),
        Text(std::string(WordOf(run.source.kind))),
        Text(run.source.course),
        Text(std::to_string(run.source.lesson)),
        {run.source.fileName, true},  // bytes, whatever their encoding
        {finished, false},
        Text(std::to_string(run.characters)),
        Text(std::to_string(run.errors)),
        Text(std::to_string(run.durationMs)),
        Text(DoubleText(run.speedCpm)),
        Text(DoubleText(run.errorPercent)),
        Text(std::string(WordOf(run.outcome))),
        Text(std::string(WordOf(run.layout))),
        Text(FiguresJson(outgoing.figures)),
    };
}

std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// A row of kSelect as the run it was sent as; nothing when a value cannot be read.
std::optional<OutgoingRun> RunOf(const ClassRows& rows, int i) {
    OutgoingRun out;
    RunRecord& run = out.run;
    out.id = rows.Text(i, 0);
    run.profileKey = rows.Text(i, 1);
    const auto kind = SourceKindOf(rows.Text(i, 2));
    run.source.course = rows.Text(i, 3);
    const auto fileName = FromHex(rows.Text(i, 5));
    if (const auto finished = rows.Value(i, 6)) {
        std::int64_t at = 0;
        if (!Parse(*finished, at)) return std::nullopt;
        run.finishedAt = at;
    }
    const auto outcome = OutcomeOf(rows.Text(i, 12));
    const auto layout = LayoutOf(rows.Text(i, 13));
    auto figures = FiguresFromJson(rows.Text(i, 14));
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

ClassUpload::ClassUpload(std::string conninfo) : conninfo_(std::move(conninfo)) {}

ClassUpload::~ClassUpload() = default;

ClassConnection& ClassUpload::Connection() {
    if (connection_ && !connection_->Up()) connection_.reset();
    if (!connection_) connection_ = std::make_unique<ClassConnection>(conninfo_);
    return *connection_;
}

UploadResult ClassUpload::Failed(const ClassError& error) {
    // A broken connection is opened anew at the next call.
    if (connection_ && !connection_->Up()) connection_.reset();
    return {FailureMayPass(error.Failure()) ? UploadResult::Kind::kTryLater
                                            : UploadResult::Kind::kRefused,
            error.what()};
}

UploadResult ClassUpload::Send(const std::vector<OutgoingRun>& runs) {
    if (runs.empty()) return {};
    try {
        ClassConnection& connection = Connection();
        connection.Exec("BEGIN");
        try {
            for (const OutgoingRun& run : runs) connection.Exec(kInsert, ParamsOf(run));
            connection.Exec("COMMIT");
        } catch (const ClassError&) {
            RollBack(connection);
            throw;
        }
    } catch (const ClassError& error) {
        return Failed(error);
    }
    return {};
}

namespace {

std::vector<OutgoingRun> RunsOf(ClassConnection& connection, std::optional<std::string> learner) {
    const ClassRows rows = connection.Exec(kSelect, {{std::move(learner), false}});
    std::vector<OutgoingRun> runs;
    for (int i = 0; i < rows.Count(); ++i) {
        if (std::optional<OutgoingRun> run = RunOf(rows, i)) runs.push_back(std::move(*run));
    }
    return runs;
}

}  // namespace

std::vector<OutgoingRun> ClassUpload::LearnersRuns(UploadResult& result) {
    result = {};
    try {
        return RunsOf(Connection(), std::nullopt);
    } catch (const ClassError& error) {
        result = Failed(error);
    }
    return {};
}

std::vector<OutgoingRun> ReadLearnersRuns(ClassConnection& connection, const std::string& learner) {
    return RunsOf(connection, learner);
}
