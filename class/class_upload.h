#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "class/class_connection.h"
#include "history/run_upload.h"

// The class server as the outbox sends to it: runs go into tappalundo.runs under the connected
// role. Connects at the first call and again after the connection broke.
class ClassUpload : public RunUpload {
  public:
    // `conninfo`: the ClassServer setting, a libpq connection string or "service=NAME".
    explicit ClassUpload(std::string conninfo);
    ~ClassUpload() override;

    UploadResult Send(const std::vector<OutgoingRun>& runs) override;
    std::vector<OutgoingRun> LearnersRuns(UploadResult& result) override;
    void Interrupt() override;

  private:
    ClassConnection& Connection();
    UploadResult Failed(const ClassError& error);
    void Drop();

    std::string conninfo_;
    // Made and dropped by the calling thread; Interrupt reads it from another, under the lock.
    std::mutex connectionLock_;
    std::unique_ptr<ClassConnection> connection_;
};
