#include "history/outbox_sender.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "text/ui_text.h"

std::string OutboxWaitingText(std::size_t waiting) {
    if (waiting == 0) return {};
    return Arg(Tr("Outbox", "Ждут отправки в класс: %1"), std::to_string(waiting));
}

OutboxSender::OutboxSender(std::string conninfo, RunUploadFactory makeUpload,
                           OutboxOpener openOutbox, Report report)
    : conninfo_(std::move(conninfo)),
      makeUpload_(std::move(makeUpload)),
      openOutbox_(std::move(openOutbox)),
      report_(std::move(report)) {}

void OutboxSender::SetProfile(const std::string& profileKey) {
    const std::lock_guard<std::mutex> hold(profileLock_);
    profile_ = profileKey;
}

std::optional<std::int64_t> OutboxSender::Step(std::int64_t nowMs) {
    if (nowMs < notBefore_) {
        // Woken early by a run recorded: the learner sees it counted now, not at the next try.
        if (reported_) ReportCount();
        return notBefore_;
    }
    const UploadResult unreachable{UploadResult::Kind::kTryLater, {}};
    try {
        if (!outbox_) outbox_ = openOutbox_();
        if (!upload_) {
            std::unique_ptr<RunUpload> made = makeUpload_(conninfo_);
            const std::lock_guard<std::mutex> hold(uploadLock_);
            if (interrupted_) return std::nullopt;
            upload_ = std::move(made);
        }
        if (!outbox_ || !upload_) return TryLater(nowMs, unreachable);
        std::optional<std::int64_t> next;
        if (!Fetched(nowMs, next)) return next;
        const std::vector<OutgoingRun> runs = outbox_->WaitingRuns(kRunsASend);
        if (runs.empty()) {
            failures_ = 0;
            ReportWaiting();
            return std::nullopt;
        }
        {
            const std::lock_guard<std::mutex> hold(uploadLock_);
            if (interrupted_) return std::nullopt;
        }
        const UploadResult result = upload_->Send(runs);
        if (result.kind != UploadResult::Kind::kSent) return TryLater(nowMs, result);
        std::vector<std::string> ids;
        for (const OutgoingRun& run : runs) ids.push_back(run.id);
        outbox_->MarkSent(ids);
        failures_ = 0;
        ReportWaiting();
        return nowMs;  // more may wait
    } catch (const std::exception&) {
        // The local history failed (another copy holds it, the disk is full), or the way to the
        // server could not be made: both afresh at the next try; what waits stays in its file.
        outbox_.reset();
        return TryLater(nowMs, unreachable);
    }
}

void OutboxSender::Interrupt() {
    const std::lock_guard<std::mutex> hold(uploadLock_);
    interrupted_ = true;
    if (upload_) upload_->Interrupt();
}

bool OutboxSender::Fetched(std::int64_t nowMs, std::optional<std::int64_t>& next) {
    std::string profile;
    {
        const std::lock_guard<std::mutex> hold(profileLock_);
        profile = profile_;
    }
    if (profile.empty() || profile == fetchedFor_) return true;
    UploadResult result;
    const std::vector<OutgoingRun> runs = upload_->LearnersRuns(result);
    if (result.kind == UploadResult::Kind::kTryLater) {
        next = TryLater(nowMs, result);
        return false;
    }
    if (result.kind == UploadResult::Kind::kSent) outbox_->AddFromServer(profile, runs);
    // A refusal to read is told like one to take runs, and sending goes on.
    if (result.kind == UploadResult::Kind::kRefused) TryLater(nowMs, result);
    fetchedFor_ = profile;
    notBefore_ = 0;
    return true;
}

std::optional<std::int64_t> OutboxSender::TryLater(std::int64_t nowMs, const UploadResult& result) {
    const bool refused = result.kind == UploadResult::Kind::kRefused;
    // A connection that failed is made anew at the next try, whatever state it was left in.
    if (!refused) {
        const std::lock_guard<std::mutex> hold(uploadLock_);
        upload_.reset();
    }
    // A refusal will not pass by itself soon: the longest wait at once.
    std::int64_t delay = kLongestDelayMs;
    if (!refused) {
        delay = kFirstDelayMs;
        for (int i = 0; i < failures_ && delay < kLongestDelayMs; ++i) delay *= 2;
        delay = std::min(delay, kLongestDelayMs);
    }
    ++failures_;
    notBefore_ = nowMs + delay;
    OutboxStatus status;
    if (outbox_) {
        try {
            status.waiting = outbox_->WaitingCount();
        } catch (const std::exception&) {
            outbox_.reset();
            status.waiting = reported_ ? reported_->waiting : 0;
        }
    } else if (reported_) {
        status.waiting = reported_->waiting;
    }
    if (refused && !std::exchange(refusalTold_, true)) status.refusal = result.message;
    if (!reported_ || status != *reported_) {
        reported_ = status;
        if (report_) report_(status);
    }
    reported_->refusal.clear();
    return notBefore_;
}

void OutboxSender::ReportCount() {
    try {
        if (!outbox_) outbox_ = openOutbox_();
        if (outbox_) ReportWaiting();
    } catch (const std::exception&) {
        outbox_.reset();
    }
}

void OutboxSender::ReportWaiting() {
    const OutboxStatus status{outbox_->WaitingCount(), {}};
    if (reported_ && status == *reported_) return;
    reported_ = status;
    if (report_) report_(status);
}
