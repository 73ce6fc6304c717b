// The run history: every run that ends is recorded with its keystrokes' figures, and the
// results a profile stored before there was a history are brought in once.
#include "app/tform1.h"
#include "history/old_results.h"

void TForm1::Record(RunOutcome outcome) {
    if (c_.history == nullptr) return;
    try {
        recorder_.Record(outcome, *c_.history);
    } catch (const HistoryError& e) {
        HistoryFailed(e);
    }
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
            "Статистика ведётся для каждого профиля: зайдите под своим именем (меню «Зайти под "
            "именем ...»).");
        return;
    }
    if (c_.history == nullptr) {
        c_.dialogs.ShowMessage("История занятий не ведётся: её файл недоступен.");
        return;
    }
    c_.statistics->ShowStatistics(currentProfile_, pacer_.minSpeed(), errors_.maxErrorPercent());
}

// The history is a record of progress, never a reason to lose a run's judgement or a lesson:
// a history that cannot be written says so once, and the program goes on without it.
void TForm1::HistoryFailed(const HistoryError& error) {
    c_.history = nullptr;
    c_.dialogs.ShowMessage(error.what());
}
