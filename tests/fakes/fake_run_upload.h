#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "history/run_upload.h"

// A class server in memory: it stores each run once by its id, as the real one does, and
// answers each call with the next of `answers` (kSent once they run out).
class FakeRunUpload : public RunUpload {
  public:
    UploadResult Send(const std::vector<OutgoingRun>& runs) override {
        ++sends;
        const UploadResult result = Next();
        if (result.kind == UploadResult::Kind::kSent) {
            for (const OutgoingRun& run : runs) {
                if (stored.emplace(run.id, run).second) order.push_back(run.id);
            }
        }
        return result;
    }
    std::vector<OutgoingRun> LearnersRuns(UploadResult& result) override {
        ++reads;
        result = Next();
        std::vector<OutgoingRun> runs;
        if (result.kind != UploadResult::Kind::kSent) return runs;
        for (const std::string& id : order) runs.push_back(stored.at(id));
        return runs;
    }

    std::deque<UploadResult> answers;
    std::map<std::string, OutgoingRun> stored;
    std::vector<std::string> order;  // ids in the order they arrived
    int sends = 0;
    int reads = 0;

  private:
    UploadResult Next() {
        if (answers.empty()) return {};
        const UploadResult next = answers.front();
        answers.pop_front();
        return next;
    }
};

// What a factory gives: a connection to the one fake server a test keeps.
class FakeConnection : public RunUpload {
  public:
    explicit FakeConnection(FakeRunUpload& server) : server_(server) {}
    UploadResult Send(const std::vector<OutgoingRun>& runs) override { return server_.Send(runs); }
    std::vector<OutgoingRun> LearnersRuns(UploadResult& result) override {
        return server_.LearnersRuns(result);
    }

  private:
    FakeRunUpload& server_;
};
