#include "class/class_upload.h"

#include <charconv>
#include <cstdint>

#include "class/figures_json.h"
#include "class/stored_runs.h"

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

// Shortest text that reads back as the same double, with a "." whatever the locale.
std::string DoubleText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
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

}  // namespace

ClassUpload::ClassUpload(std::string conninfo) : conninfo_(std::move(conninfo)) {}

ClassUpload::~ClassUpload() = default;

ClassConnection& ClassUpload::Connection() {
    if (connection_ && !connection_->Up()) Drop();
    if (!connection_) {
        // Connecting can take seconds: outside the lock, which an interrupt waits for.
        auto made = std::make_unique<ClassConnection>(conninfo_);
        const std::lock_guard<std::mutex> hold(connectionLock_);
        connection_ = std::move(made);
    }
    return *connection_;
}

void ClassUpload::Drop() {
    const std::lock_guard<std::mutex> hold(connectionLock_);
    connection_.reset();
}

void ClassUpload::Interrupt() {
    const std::lock_guard<std::mutex> hold(connectionLock_);
    if (connection_) connection_->Cancel();
}

UploadResult ClassUpload::Failed(const ClassError& error) {
    // A broken connection is opened anew at the next call.
    if (connection_ && !connection_->Up()) Drop();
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

std::vector<OutgoingRun> ClassUpload::LearnersRuns(UploadResult& result) {
    std::vector<OutgoingRun> runs;
    result = {};
    try {
        runs = ReadStoredRuns(Connection(), "learner = current_user");
    } catch (const ClassError& error) {
        result = Failed(error);
        runs.clear();
    }
    return runs;
}
