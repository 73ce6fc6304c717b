#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "history/run_history.h"
#include "history/run_record.h"

// A finished run as the history keeps it.
struct FinishedRun {
    RunRecord record;
    std::vector<RunFigures> figures;
};

// The local history as the place finished runs go. A run the history cannot take now (a full
// disk, another copy holding the file, a folder not writable yet) waits, with those before it
// in the order they ended, and each later run's end tries again: the history is a record of
// progress, and a fault that passes must cost none of it. Apart from the questions asked of the
// history: those failing never stop the recording.
class HistorySink {
  public:
    // Records the runs waiting and then `run`, when given, each once. Gives what to tell the
    // learner: that runs are waiting (once, when they begin to), that they are saved (once
    // they are), otherwise nothing.
    std::optional<std::string> Record(std::optional<FinishedRun> run, RunHistory& history);

    std::size_t waiting() const { return waiting_.size(); }

  private:
    std::deque<FinishedRun> waiting_;
    bool told_ = false;  // the learner knows runs are waiting
};
