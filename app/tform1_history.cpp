// The run history: every run that ends is recorded with its keystrokes' figures, and the
// results a profile stored before there was a history are brought in once.
#include "app/tform1.h"
#include "history/old_results.h"
#include "text/ui_text.h"

// Each run's end is also the next try for the runs the history could not take before.
void TForm1::Record(RunOutcome outcome) {
    const std::optional<FinishedRun> run = recorder_.Take(outcome);
    if (c_.history != nullptr) {
        if (const auto notice = sink_.Record(run, *c_.history)) c_.dialogs.ShowMessage(*notice);
    }
    if (!run) return;
    for (RunSink* sink : c_.sinks) {
        try {
            sink->RecordRun(run->record, run->figures);
        } catch (const std::exception&) {
            // A further sink keeps its own troubles (the outbox tells them in its status).
        }
    }
}

void TForm1::TellSinksProfile() {
    for (RunSink* sink : c_.sinks) sink->ProfileSignedIn(currentProfile_);
}

void TForm1::ImportOldResults() {
    if (c_.history == nullptr || currentProfile_.empty()) {
        return;
    }
    try {
        ::ImportOldResults(*c_.history, profiles_, currentProfile_, defaultCourse_);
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
            Tr("History",
               "Статистика ведётся для каждого профиля: зайдите под своим именем (меню "
               "«Зайти под именем ...»)."));
        return;
    }
    if (c_.history == nullptr) {
        c_.dialogs.ShowMessage(Tr("History", "История занятий не ведётся: её файл недоступен."));
        return;
    }
    c_.statistics->ShowStatistics(currentProfile_, pacer_.minSpeed(), errors_.maxErrorPercent());
}

// A question the history cannot answer now says why; the history stays, to be asked again and
// to record the runs.
void TForm1::HistoryFailed(const HistoryError& error) { c_.dialogs.ShowMessage(error.what()); }
