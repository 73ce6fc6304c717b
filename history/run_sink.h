#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "history/history_error.h"
#include "history/run_figures.h"
#include "history/run_record.h"

// A place a finished run goes: the local history, the class outbox.
class RunSink {
  public:
    virtual ~RunSink() = default;

    // Stores a finished run (it must have its time) with its figures, one set for each layout
    // its keystrokes were typed in, all or nothing; throws HistoryError when it cannot now.
    virtual void RecordRun(const RunRecord& run, const std::vector<RunFigures>& figures) = 0;
    // A run whose keystrokes were all typed in the run's layout.
    void Record(const RunRecord& run, RunFigures figures) {
        figures.layout = run.layout;
        RecordRun(run, {std::move(figures)});
    }

    // The profile now signed in (empty: none); the runs recorded next are its.
    virtual void ProfileSignedIn(std::string_view /*profileKey*/) {}
};
