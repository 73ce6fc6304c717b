#pragma once

#include <string>
#include <vector>

#include "history/run_figures.h"
#include "history/run_record.h"

// A finished run as it travels to the class server: the run, its figures per layout, and an id
// that names it wherever it is stored, so that a run sent twice is stored once.
struct OutgoingRun {
    std::string id;  // a random UUID, lower-case hex with dashes
    RunRecord run;
    std::vector<RunFigures> figures;
    bool operator==(const OutgoingRun&) const = default;
};

// What became of a send.
struct UploadResult {
    enum class Kind {
        kSent,      // every run is on the server (those already there were left as they were)
        kTryLater,  // the server could not be reached or failed: nothing is lost, try again
        kRefused,   // the server will not take these runs as they are (rights, a broken run)
    };
    Kind kind = Kind::kSent;
    std::string message;  // for the learner, in Russian, UTF-8; empty when sent
};

// The class server as the outbox sees it. Calls block (a network round trip), so they are made
// off the keystroke path, from one thread at a time.
class RunUpload {
  public:
    virtual ~RunUpload() = default;

    // Stores the runs on the server in one transaction, each under the connected learner.
    virtual UploadResult Send(const std::vector<OutgoingRun>& runs) = 0;

    // The connected learner's runs on the server, oldest first; `kind` says whether they could
    // be read. Runs typed on other machines reach this one's history this way.
    virtual std::vector<OutgoingRun> LearnersRuns(UploadResult& result) = 0;

    // Asks a call under way in another thread to end soon (it then fails as kTryLater), so that
    // a program ending need not wait for a server that holds a statement. Any thread; a call
    // not yet under way may miss it.
    virtual void Interrupt() {}
};
