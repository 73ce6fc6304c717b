#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/history_sink.h"
#include "history/run_collector.h"
#include "history/run_history.h"
#include "history/run_record.h"
#include "run/run_state.h"

class Course;

// The run being typed as the history will keep it: its keystrokes' figures, what stopped it,
// and once it has stopped, what it was (the text area may hold another text by the time it
// is judged). It is recorded when its outcome is known.
class RunRecorder {
  public:
    enum class StopReason { kUser, kTextEnd, kErrorLimit, kPacer };

    // A run begins at `tick`.
    void Start(std::uint32_t tick);
    // A keystroke of the run, typed in `layout`, at `tick` when it was right.
    void Hit(unsigned char expected, std::uint32_t tick, Layout layout);
    void Miss(unsigned char expected, unsigned char typed, Layout layout);

    // What will stop the run; the menu's "СТОП" unless something else is said.
    void WillStopBy(StopReason reason) { reason_ = reason; }
    // The run has stopped (`run` holds its figures): keeps what it was, unless there is nothing
    // to keep (a welcome text). Gives what stopped it.
    StopReason Stopped(const RunState& run, const Course& course, const std::string& profileKey,
                       std::int64_t utcNow, Layout activeLayout);
    // The stopped run with its outcome, once, to be recorded: none when none was kept or it
    // holds no correct character.
    std::optional<FinishedRun> Take(RunOutcome outcome);

    static RunOutcome OutcomeOf(StopReason reason);

  private:
    RunCollector collector_;
    std::uint32_t lastCorrectTick_ = 0;
    StopReason reason_ = StopReason::kUser;
    std::optional<FinishedRun> stopped_;
};
