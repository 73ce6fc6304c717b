#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "history/run_outbox.h"
#include "history/run_upload.h"

// What the learner sees of the outbox: how many runs wait, and once, why the server refuses.
struct OutboxStatus {
    std::size_t waiting = 0;
    std::string refusal;  // the server's message the first time it refuses; otherwise empty
    bool operator==(const OutboxStatus&) const = default;
};

// What the window shows while runs wait for the class server ("" when none do).
std::string OutboxWaitingText(std::size_t waiting);

// Makes the class server's end of the outbox from the `ClassServer` setting.
using RunUploadFactory = std::function<std::unique_ptr<RunUpload>(const std::string& conninfo)>;

// Sends the outbox to the class server and takes the learner's runs from other machines into
// the history, one step at a time, so that a thread of its own (OutboxThread) or a test drives
// it. It opens its own connection to the history (`openOutbox`) and its own to the server
// (`makeUpload`), both at its first step, the server's anew after each failure; every failure
// is met by trying again later, waiting longer each time (from 2 s up to 5 minutes), and costs
// the local history nothing.
class OutboxSender {
  public:
    using OutboxOpener = std::function<std::unique_ptr<RunOutbox>()>;
    using Report = std::function<void(const OutboxStatus&)>;

    static constexpr std::int64_t kFirstDelayMs = 2'000;
    static constexpr std::int64_t kLongestDelayMs = 300'000;
    static constexpr std::size_t kRunsASend = 100;

    // `report` is called from the stepping thread whenever the status changes.
    OutboxSender(std::string conninfo, RunUploadFactory makeUpload, OutboxOpener openOutbox,
                 Report report);

    // The profile signed in (empty: none): the server's runs are taken in under it. Any thread.
    void SetProfile(const std::string& profileKey);

    // Does what is due at `nowMs` (a steady clock's milliseconds) and gives when the next step
    // is due: a time to wait for, or none when nothing is to be done until a run is recorded.
    std::optional<std::int64_t> Step(std::int64_t nowMs);

    // Ends a step under way in another thread soon, a statement waiting on the server
    // cancelled, and sends nothing more: the program is ending. Any thread.
    void Interrupt();

  private:
    std::optional<std::int64_t> TryLater(std::int64_t nowMs, const UploadResult& result);
    // Takes the server's runs once per profile; false when that has to wait.
    bool Fetched(std::int64_t nowMs, std::optional<std::int64_t>& next);
    void ReportWaiting();
    // ReportWaiting, for a step taken before it is due; a history that fails is left for then.
    void ReportCount();

    std::string conninfo_;
    RunUploadFactory makeUpload_;
    OutboxOpener openOutbox_;
    Report report_;

    std::mutex profileLock_;
    std::string profile_;

    std::unique_ptr<RunOutbox> outbox_;
    // Made and dropped by the stepping thread; Interrupt reaches it from another, under the lock.
    std::mutex uploadLock_;
    std::unique_ptr<RunUpload> upload_;
    bool interrupted_ = false;  // under uploadLock_
    std::string fetchedFor_;    // the profile the server's runs were taken in for
    std::int64_t notBefore_ = 0;
    int failures_ = 0;
    bool refusalTold_ = false;
    std::optional<OutboxStatus> reported_;
};
