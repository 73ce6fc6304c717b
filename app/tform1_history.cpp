// The run history: every run that ends is recorded with its keystrokes' figures, and the
// results a profile stored before there was a history are brought in once.
#include "app/tform1.h"
#include "text/cp1251.h"

RunOutcome TForm1::OutcomeOf(StopReason reason) {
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

// The run that has just stopped, with the figures it was shown and judged by.
RunRecord TForm1::StoppedRecord() const {
    RunRecord r;
    r.finishedAt = c_.clock.UtcSeconds();
    r.profileKey = currentProfile_;
    switch (run_.loaded.kind) {
        case LoadedText::Kind::kLesson:
            r.source = {SourceKind::kLesson, course_.Name(), run_.loaded.lesson, {}};
            break;
        case LoadedText::Kind::kFile: {
            const std::string& path = run_.loaded.fileName;
            const auto slash = path.rfind('/');
            r.source = {SourceKind::kFile,
                        {},
                        0,
                        slash == std::string::npos ? path : path.substr(slash + 1)};
            break;
        }
        case LoadedText::Kind::kDrill:
            r.source = {SourceKind::kDrill, course_.Name(), 0, {}};
            break;
        case LoadedText::Kind::kNothing:
            break;
    }
    r.characters = static_cast<int>(run_.correctCount);
    r.errors = static_cast<int>(run_.errorCount);
    r.durationMs = run_.elapsedMs;
    r.speedCpm = run_.speedCpm;
    r.errorPercent = run_.errorPercent;
    r.layout = collector_.MostTyped().value_or(c_.layout.Active());
    return r;
}

void TForm1::Record(RunOutcome outcome) {
    if (!stopped_) {
        return;
    }
    StoppedRun run = std::move(*stopped_);
    stopped_.reset();
    // A run without a correct character (a Shift then a stop, a key after a file's end, only
    // wrong keys up to the limit) has no speed and no error share to learn from.
    if (c_.history == nullptr || run.record.characters == 0) {
        return;
    }
    run.record.outcome = outcome;
    try {
        c_.history->RecordRun(run.record, run.figures);
    } catch (const HistoryError& e) {
        HistoryFailed(e);
    }
}

void TForm1::ImportOldResults() {
    if (c_.history == nullptr || currentProfile_.empty()) {
        return;
    }
    std::vector<ImportedResult> results;
    for (const ProfileStore::LessonResult& r : profiles_.Results(currentProfile_)) {
        results.push_back({r.lesson, r.speed, r.errorPercent});
    }
    try {
        c_.history->ImportOldResults(currentProfile_, course_.Name(), course_.TypedOn(), results);
    } catch (const HistoryError& e) {
        HistoryFailed(e);
    }
}

void TForm1::StatisticsClick() {
    if (c_.statistics == nullptr) {
        return;
    }
    if (currentProfile_.empty()) {
        c_.dialogs.ShowMessage(
            Utf8ToCp1251("Статистика ведётся для каждого профиля: зайдите под своим именем "
                         "(меню «Зайти под именем ...»)."));
        return;
    }
    if (c_.history == nullptr) {
        c_.dialogs.ShowMessage(Utf8ToCp1251("История занятий не ведётся: её файл недоступен."));
        return;
    }
    c_.statistics->ShowStatistics(currentProfile_, pacer_.minSpeed(), errors_.maxErrorPercent());
}

// The history is a record of progress, never a reason to lose a run's judgement or a lesson:
// a history that cannot be written says so once, and the program goes on without it.
void TForm1::HistoryFailed(const HistoryError& error) {
    c_.history = nullptr;
    c_.dialogs.ShowMessage(Utf8ToCp1251(error.what()));
}
