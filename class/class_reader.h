#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "class/class_report.h"
#include "history/run_upload.h"

// What the teacher's side reads from the class server. Every call is a round trip that may
// take long or fail (ClassError, with a message for the teacher), so calls are made off the
// window's thread; an implementation lets them come from any thread, one after another.
class ClassReader {
  public:
    virtual ~ClassReader() = default;

    // Whether the connected role teaches a class.
    virtual bool TeachesClass() = 0;
    // A row per learner of the classes the role sees; `now` in UTC seconds.
    virtual std::vector<ClassReportRow> Report(std::int64_t now) = 0;
    // One learner's runs, oldest first.
    virtual std::vector<OutgoingRun> LearnersRuns(const std::string& learner) = 0;
};
