#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "history/run_sink.h"
#include "history/waiting_runs.h"

// The local history as the place finished runs go. A run the history cannot take now (a full
// disk, another copy holding the file, a folder not writable yet) waits, with those before it
// in the order they ended, and each later run's end tries again: the history is a record of
// progress, and a fault that passes must cost none of it. Apart from the questions asked of the
// history: those failing never stop the recording.
class HistorySink {
  public:
    // `keep`: where waiting runs are kept across a restart, and runs left by an earlier start
    // are found; none: they wait in memory alone.
    explicit HistorySink(WaitingRunsFile* keep = nullptr) : keep_(keep) {}

    // Records the runs waiting, those an earlier start left, and then `run`, when given, each
    // once. Gives what to tell the learner: that runs are waiting (once, when they begin to),
    // that they are saved (once they are), otherwise nothing.
    std::optional<std::string> Record(std::optional<FinishedRun> run, RunSink& history);

    std::size_t waiting() const { return waiting_.size(); }

  private:
    // `count` of the runs that waited are recorded now.
    void Recorded(std::size_t count);
    std::optional<std::string> Failed(const HistoryError& error);

    WaitingRunsFile* keep_;
    std::deque<FinishedRun> waiting_;
    std::size_t kept_ = 0;  // the first of `waiting_` that are in the file too
    bool told_ = false;     // the learner knows runs are waiting
};
