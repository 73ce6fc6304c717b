#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "history/outbox_sender.h"
#include "history/run_sink.h"

// The sender's own thread: steps it when a step is due or a run has been recorded, and sleeps
// between, so the window never waits for the network. As a sink it learns of each run recorded
// (the run is in the outbox already, written with it) and of the profile signed in.
class OutboxThread : public RunSink {
  public:
    explicit OutboxThread(std::unique_ptr<OutboxSender> sender);
    // Stops the thread; a statement of it waiting on the server is cancelled, its runs left in
    // the outbox for the next start.
    ~OutboxThread() override;
    OutboxThread(const OutboxThread&) = delete;
    OutboxThread& operator=(const OutboxThread&) = delete;

    void RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) override;
    void ProfileSignedIn(std::string_view profileKey) override;

  private:
    void Loop();

    std::unique_ptr<OutboxSender> sender_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable ended_;
    bool woken_ = true;
    bool stopping_ = false;
    bool loopEnded_ = false;
    std::thread thread_;
};

// The outbox's thread when a class server is named (`conninfo`) and a way to reach one is
// given; none otherwise, and then nothing is made and no factory called.
std::unique_ptr<OutboxThread> StartClassOutbox(const std::string& conninfo,
                                               const RunUploadFactory& makeUpload,
                                               OutboxSender::OutboxOpener openOutbox,
                                               OutboxSender::Report report);
