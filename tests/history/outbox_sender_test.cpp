// Sending the outbox to the class server, on a fake server and a hand-moved clock: a run leaves
// the outbox only once the server has it, failures are tried again later and later, a refusal
// is told once, and the server's runs join the history once.
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "fakes/fake_run_upload.h"
#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "history/outbox_thread.h"
#include "history/sqlite_run_history.h"
#include "history_builders.h"

namespace {

const std::string kAnna = "Анна.";
constexpr std::int64_t kT0 = 1'796'000'000;
const UploadResult kDown{UploadResult::Kind::kTryLater, {}};
const UploadResult kRefused{UploadResult::Kind::kRefused, "Сервер класса не принял занятия."};

// A learner's local history with an outbox, a fake class server and a sender between them.
struct Sending {
    TempDir dir;
    std::string path = dir / "history.sqlite";
    SqliteRunHistory local{path, {.outbox = true}};
    FakeRunUpload server;
    int made = 0;  // connections the factory made
    std::vector<OutboxStatus> statuses;
    std::unique_ptr<OutboxSender> sender = NewSender();

    std::unique_ptr<OutboxSender> NewSender() {
        return std::make_unique<OutboxSender>(
            "service=class",
            [this](const std::string& conninfo) {
                EXPECT_EQ(conninfo, "service=class");
                ++made;
                return std::make_unique<FakeConnection>(server);
            },
            [this] {
                return std::make_unique<SqliteRunHistory>(path, HistoryOptions{.outbox = true});
            },
            [this](const OutboxStatus& s) { statuses.push_back(s); });
    }
    void Type(int runs, std::int64_t at = kT0) {
        for (int i = 0; i < runs; ++i) {
            local.Record(LessonRun(kAnna, 1 + i, at + i, 100, 1, RunOutcome::kPassed),
                         Typing("abc", 100));
        }
    }
};

TEST(OutboxSender, ARunLeavesTheOutboxOnlyOnceTheServerHasIt) {
    Sending f;
    f.Type(3);
    f.server.answers = {kDown};
    EXPECT_EQ(f.sender->Step(1000), 1000 + OutboxSender::kFirstDelayMs);
    EXPECT_EQ(f.local.WaitingCount(), 3u);
    EXPECT_EQ(f.statuses.back(), (OutboxStatus{3, {}}));
    EXPECT_EQ(f.sender->Step(2000), 3000) << "nothing tried before it is due";
    EXPECT_EQ(f.server.sends, 1);
    EXPECT_EQ(f.sender->Step(3000), 3000) << "sent: the next step at once";
    EXPECT_EQ(f.local.WaitingCount(), 0u);
    EXPECT_EQ(f.sender->Step(3000), std::nullopt) << "then nothing until a run is recorded";
    EXPECT_EQ(f.statuses.back(), (OutboxStatus{0, {}}));
    EXPECT_EQ(f.server.order.size(), 3u);
    f.Type(1, kT0 + 100);
    f.sender->Step(4000);
    EXPECT_EQ(f.server.order.size(), 4u);
    EXPECT_EQ(f.made, 2) << "made anew once after the failure, then kept";
}

TEST(OutboxSender, AServerThatStaysDownIsTriedLaterAndLaterUpToFiveMinutes) {
    Sending f;
    f.Type(1);
    f.server.answers.assign(12, kDown);
    std::int64_t now = 0;
    std::vector<std::int64_t> delays;
    for (int i = 0; i < 10; ++i) {
        const std::int64_t next = f.sender->Step(now).value();
        delays.push_back(next - now);
        now = next;
    }
    EXPECT_EQ(delays, (std::vector<std::int64_t>{2'000, 4'000, 8'000, 16'000, 32'000, 64'000,
                                                 128'000, 256'000, 300'000, 300'000}));
    f.server.answers.clear();
    f.sender->Step(now);
    EXPECT_EQ(f.local.WaitingCount(), 0u);
    f.Type(1, kT0 + 10);
    f.server.answers = {kDown};
    EXPECT_EQ(f.sender->Step(now + 1), now + 1 + 2'000) << "a success starts the waits afresh";
}

// A run recorded while the sender waits to try again is counted at once (the thread is woken
// by it), not at the next try, minutes later; nothing is sent before it is due.
TEST(OutboxSender, ARunRecordedWhileTheServerIsDownIsCountedAtOnce) {
    Sending f;
    f.Type(1);
    f.server.answers.assign(3, kDown);
    EXPECT_EQ(f.sender->Step(0), OutboxSender::kFirstDelayMs);
    EXPECT_EQ(f.statuses.back(), (OutboxStatus{1, {}}));
    f.Type(2, kT0 + 10);
    EXPECT_EQ(f.sender->Step(500), OutboxSender::kFirstDelayMs) << "still not due";
    EXPECT_EQ(f.server.sends, 1);
    EXPECT_EQ(f.statuses.back(), (OutboxStatus{3, {}}));
    const std::size_t told = f.statuses.size();
    f.sender->Step(600);
    EXPECT_EQ(f.statuses.size(), told) << "an unchanged count is not told again";
}

TEST(OutboxSender, ARefusalKeepsTheRunsAndIsToldOnce) {
    Sending f;
    f.Type(2);
    f.server.answers = {kRefused, kRefused};
    EXPECT_EQ(f.sender->Step(0), OutboxSender::kLongestDelayMs);
    EXPECT_EQ(f.sender->Step(OutboxSender::kLongestDelayMs), 2 * OutboxSender::kLongestDelayMs);
    int told = 0;
    for (const OutboxStatus& s : f.statuses) told += s.refusal == kRefused.message;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(f.local.WaitingCount(), 2u);
    f.sender->Step(2 * OutboxSender::kLongestDelayMs);
    EXPECT_EQ(f.local.WaitingCount(), 0u) << "taken once the server will";
}

TEST(OutboxSender, RunsWaitAcrossARestart) {
    Sending f;
    f.Type(2);
    f.server.answers = {kDown};
    f.sender->Step(0);
    f.sender = f.NewSender();  // the program started again
    EXPECT_EQ(f.sender->Step(0), 0);
    EXPECT_EQ(f.server.order.size(), 2u);
    EXPECT_EQ(f.local.WaitingCount(), 0u);
}

// The learner's runs typed on other machines join this history under the profile signed in,
// once; the runs sent from here are not taken back.
TEST(OutboxSender, TheServersRunsJoinTheHistoryOnceForTheProfileSignedIn) {
    Sending f;
    {
        TempDir other;
        SqliteRunHistory machine12(other / "h.sqlite", {.outbox = true});
        machine12.Record(LessonRun("Аня.", 5, kT0 - 86'400, 150, 2, RunOutcome::kPassed),
                         Typing("ab", 200));
        f.server.Send(machine12.WaitingRuns(10));
    }
    f.Type(1);
    f.sender->Step(0);
    EXPECT_EQ(f.server.reads, 0) << "no profile signed in: nothing taken in yet";
    EXPECT_EQ(f.local.Runs(kAnna, {}).size(), 1u);
    f.sender->SetProfile(kAnna);
    f.sender->Step(1);
    EXPECT_EQ(f.server.reads, 1);
    const std::vector<RunRecord> runs = f.local.Runs(kAnna, {});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].source.lesson, 5) << "oldest first";
    EXPECT_EQ(f.local.KeyStatistics(kAnna, RuLayout(), std::nullopt)[0].tally.hits, 2u)
        << "a from both machines, each once";
    f.Type(1, kT0 + 50);
    f.sender->Step(2);
    EXPECT_EQ(f.server.reads, 1) << "taken in once a profile";
    EXPECT_EQ(f.local.Runs(kAnna, {}).size(), 3u);
    EXPECT_EQ(f.server.order.size(), 3u) << "the server's run not sent back";
}

TEST(OutboxSender, AServerThatCannotBeReadWaitsLikeOneThatCannotTakeRuns) {
    Sending f;
    f.sender->SetProfile(kAnna);
    f.Type(1);
    f.server.answers = {kDown};
    EXPECT_EQ(f.sender->Step(0), OutboxSender::kFirstDelayMs);
    EXPECT_EQ(f.server.sends, 0);
    f.sender->Step(OutboxSender::kFirstDelayMs);
    EXPECT_EQ(f.server.reads, 2);
    EXPECT_EQ(f.local.WaitingCount(), 0u);
}

// A factory that fails (a ClassServer string libpq cannot parse) or makes nothing is tried again
// later, as a server that does not answer; the runs wait.
TEST(OutboxSender, AWayToTheServerThatCannotBeMadeIsTriedAgainLater) {
    Sending f;
    f.Type(1);
    int calls = 0;
    f.sender = std::make_unique<OutboxSender>(
        "host='",
        [&](const std::string&) -> std::unique_ptr<RunUpload> {
            if (++calls == 1) throw std::runtime_error("missing quote");
            if (calls == 2) return nullptr;
            return std::make_unique<FakeConnection>(f.server);
        },
        [&f] { return std::make_unique<SqliteRunHistory>(f.path, HistoryOptions{.outbox = true}); },
        nullptr);
    EXPECT_EQ(f.sender->Step(0), 2'000);
    EXPECT_EQ(f.sender->Step(2'000), 6'000);
    EXPECT_EQ(f.local.WaitingCount(), 1u);
    f.sender->Step(6'000);
    EXPECT_EQ(f.local.WaitingCount(), 0u);
    EXPECT_EQ(calls, 3);
}

TEST(OutboxSender, NoServerNamedStartsNothingAndCallsNoFactory) {
    int made = 0;
    const RunUploadFactory factory = [&made](const std::string&) {
        ++made;
        return std::unique_ptr<RunUpload>();
    };
    EXPECT_EQ(StartClassOutbox("", factory, {}, {}), nullptr);
    EXPECT_EQ(StartClassOutbox("service=class", nullptr, {}, {}), nullptr);
    EXPECT_EQ(made, 0);
}

// The thread around the steps: a run recorded reaches the server without the recording thread
// waiting for it. The run is recorded before the thread starts: a step made before it would
// report the empty outbox, and the same count after the send is not reported again, so the
// test would wait for ever on a machine that starts the thread quickly.
TEST(OutboxThread, ARecordedRunIsSentFromItsOwnThread) {
    Sending f;
    f.Type(1);
    std::promise<std::size_t> sent;
    bool done = false;
    auto thread = StartClassOutbox(
        "service=class",
        [&f](const std::string&) { return std::make_unique<FakeConnection>(f.server); },
        [&f] { return std::make_unique<SqliteRunHistory>(f.path, HistoryOptions{.outbox = true}); },
        [&](const OutboxStatus& s) {
            if (s.waiting == 0 && !f.server.order.empty() && !std::exchange(done, true)) {
                sent.set_value(f.server.order.size());
            }
        });
    ASSERT_NE(thread, nullptr);
    thread->RecordRun({}, {});
    EXPECT_EQ(sent.get_future().get(), 1u);
    thread.reset();
}

// A server that holds every statement until it is interrupted, as one whose table is locked.
class HeldUpload : public RunUpload {
  public:
    explicit HeldUpload(std::promise<void>& entered) : entered_(entered) {}
    UploadResult Send(const std::vector<OutgoingRun>& /*runs*/) override {
        entered_.set_value();
        std::unique_lock<std::mutex> hold(lock_);
        released_.wait(hold, [this] { return interrupted_; });
        return kDown;
    }
    std::vector<OutgoingRun> LearnersRuns(UploadResult& result) override {
        result = {};
        return {};
    }
    void Interrupt() override {
        const std::lock_guard<std::mutex> hold(lock_);
        interrupted_ = true;
        released_.notify_all();
    }

  private:
    std::promise<void>& entered_;
    std::mutex lock_;
    std::condition_variable released_;
    bool interrupted_ = false;
};

// The program ends while a send waits on the server: the thread stops all the same, and the run
// waits in the outbox for the next start.
TEST(OutboxThread, EndsWhileASendWaitsOnTheServer) {
    Sending f;
    std::promise<void> entered;
    auto thread = StartClassOutbox(
        "service=class",
        [&entered](const std::string&) { return std::make_unique<HeldUpload>(entered); },
        [&f] { return std::make_unique<SqliteRunHistory>(f.path, HistoryOptions{.outbox = true}); },
        nullptr);
    f.Type(1);
    thread->RecordRun({}, {});
    entered.get_future().get();
    thread.reset();  // before the fix: waits for ever
    EXPECT_EQ(f.local.WaitingCount(), 1u);
}

}  // namespace
