#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "class/class_connection.h"
#include "class/class_reader.h"

// The class server through one connection, made at the first call and again after it broke;
// calls from several threads wait for one another.
class ServerClassReader : public ClassReader {
  public:
    // `conninfo`: the ClassServer setting, a libpq connection string or "service=NAME" (UTF-8).
    explicit ServerClassReader(std::string conninfo);
    ~ServerClassReader() override;

    bool TeachesClass() override;
    std::vector<ClassReportRow> Report(std::int64_t now) override;
    std::vector<OutgoingRun> LearnersRuns(const std::string& learner) override;

  private:
    ClassConnection& Connection();

    std::mutex mutex_;
    std::string conninfo_;
    std::unique_ptr<ClassConnection> connection_;
};
