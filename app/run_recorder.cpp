#include "app/run_recorder.h"

#include <utility>

#include "lessons/course.h"

void RunRecorder::Start(std::uint32_t tick) {
    collector_.Reset();
    lastCorrectTick_ = tick;
    stopped_.reset();
}

void RunRecorder::Hit(unsigned char expected, std::uint32_t tick, Layout layout) {
    collector_.Hit(expected, tick - lastCorrectTick_, layout);
    lastCorrectTick_ = tick;
}

void RunRecorder::Miss(unsigned char expected, unsigned char typed, Layout layout) {
    collector_.Miss(expected, typed, layout);
}

RunOutcome RunRecorder::OutcomeOf(StopReason reason) {
    switch (reason) {
        case StopReason::kTextEnd:
            return RunOutcome::kFinished;
        case StopReason::kErrorLimit:
            return RunOutcome::kErrorLimit;
        case StopReason::kPacer:
            return RunOutcome::kPacer;
        case StopReason::kUser:
            break;
    }
    return RunOutcome::kStopped;
}

RunRecorder::StopReason RunRecorder::Stopped(const RunState& run, const Course& course,
                                             const std::string& profileKey, std::int64_t utcNow,
                                             Layout activeLayout) {
    const StopReason reason = std::exchange(reason_, StopReason::kUser);
    RunRecord r;
    r.finishedAt = utcNow;
    r.profileKey = profileKey;
    switch (run.loaded.kind) {
        case LoadedText::Kind::kLesson:
            r.source = {SourceKind::kLesson, course.Name(), run.loaded.lesson, {}};
            break;
        case LoadedText::Kind::kFile: {
            const std::string& path = run.loaded.fileName;
            const auto slash = path.rfind('/');
            r.source = {SourceKind::kFile,
                        {},
                        0,
                        slash == std::string::npos ? path : path.substr(slash + 1)};
            break;
        }
        case LoadedText::Kind::kDrill:
        // An adaptive lesson and chosen practice are kept as drills: practice that moves no
        // lesson.
        case LoadedText::Kind::kAdaptive:
        case LoadedText::Kind::kPractice:
            r.source = {SourceKind::kDrill, course.Name(), 0, {}};
            break;
        case LoadedText::Kind::kNothing:
            // A run over a text that is no lesson and no file (the welcome text) is not kept.
            stopped_.reset();
            return reason;
    }
    // The figures the run was shown and judged by.
    r.characters = static_cast<int>(run.correctCount);
    r.errors = static_cast<int>(run.errorCount);
    r.durationMs = run.elapsedMs;
    r.speedCpm = run.speedCpm;
    r.errorPercent = run.errorPercent;
    r.layout = collector_.MostTyped().value_or(activeLayout);
    stopped_ = FinishedRun{std::move(r), collector_.FiguresByLayout()};
    return reason;
}

std::optional<FinishedRun> RunRecorder::Take(RunOutcome outcome) {
    std::optional<FinishedRun> run = std::exchange(stopped_, std::nullopt);
    // A run without a correct character (a Shift then a stop, a key after a file's end, only
    // wrong keys up to the limit) has no speed and no error share to learn from.
    if (!run || run->record.characters == 0) return std::nullopt;
    run->record.outcome = outcome;
    return run;
}
