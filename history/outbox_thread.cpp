/*
 * Drives an OutboxSender from a thread that starts in the constructor and ends in the destructor.
 * Loop alternates between a step and a sleep that lasts until the time the step gave, or until
 * woken_ or stopping_ is set. lock_ guards the three flags and is let go during a step, so
 * recording a run does not wait for the sender.
 */
#include "history/outbox_thread.h"

#include <chrono>
#include <utility>

namespace {

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// thread_ is declared last, so the lock, conditions and flags that Loop uses exist before it
// starts.
OutboxThread::OutboxThread(std::unique_ptr<OutboxSender> sender)
    : sender_(std::move(sender)), thread_([this] { Loop(); }) {}

OutboxThread::~OutboxThread() {
    std::unique_lock<std::mutex> hold(lock_);
    stopping_ = true;
    wake_.notify_one();
    // A cancel that reaches the server before the statement it is meant for is lost: it is
    // asked for again until the loop has ended.
    while (!loopEnded_) {
        hold.unlock();
        sender_->Interrupt();
        hold.lock();
        ended_.wait_for(hold, std::chrono::milliseconds(100), [this] { return loopEnded_; });
    }
    hold.unlock();
    // loopEnded_ is set shortly before the thread's function returns, and destroying an unjoined
    // std::thread would end the program.
    thread_.join();
}

void OutboxThread::RecordRun(const RunRecord& /*run*/, const std::vector<RunFigures>& /*figures*/) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        woken_ = true;
    }
    wake_.notify_one();
}

void OutboxThread::ProfileSignedIn(std::string_view profileKey) {
    // Set before the wake, so the step it brings about sees the new profile.
    sender_->SetProfile(std::string(profileKey));
    RecordRun({}, {});
}

void OutboxThread::Loop() {
    std::unique_lock<std::mutex> hold(lock_);
    std::optional<std::int64_t> due;
    while (!stopping_) {
        woken_ = false;
        hold.unlock();
        due = sender_->Step(SteadyMs());
        hold.lock();
        // A run recorded during the step is noticed here, not missed.
        const auto ready = [this] { return woken_ || stopping_; };
        if (!due) {
            wake_.wait(hold, ready);
        } else {
            // A step given 5000 that returns 5000 leaves a wait of zero or less, so the next step
            // follows at once.
            wake_.wait_for(hold, std::chrono::milliseconds(*due - SteadyMs()), ready);
        }
    }
    loopEnded_ = true;
    ended_.notify_one();
}

std::unique_ptr<OutboxThread> StartClassOutbox(const std::string& conninfo,
                                               const RunUploadFactory& makeUpload,
                                               OutboxSender::OutboxOpener openOutbox,
                                               OutboxSender::Report report) {
    if (conninfo.empty() || !makeUpload) return nullptr;
    return std::make_unique<OutboxThread>(std::make_unique<OutboxSender>(
        conninfo, makeUpload, std::move(openOutbox), std::move(report)));
}
