// "Работа над ошибками": a drill on the signed-in profile's weak keys.
#include <string>

#include "app/tform1.h"
#include "practice/drill.h"
#include "text/ui_text.h"

// The plan is made before anything changes: with no profile, no history, a failed read or an empty
// plan, it returns with the text and any current run untouched.
void TForm1::TrainWeakKeys() {
    if (currentProfile_.empty() || c_.history == nullptr) {
        c_.dialogs.ShowMessage(
            Tr("Drill",
               "Работа над ошибками строится по истории занятий: зайдите под своим "
               "именем (меню «Зайти под именем ...») и позанимайтесь."));
        return;
    }
    DrillPlan plan;
    try {
        plan = PlanDrill(*c_.history, currentProfile_, *course_, StoredLesson(1),
                         LayoutToTeach(*course_, c_.layout.Active()));
    } catch (const HistoryError& e) {
        HistoryFailed(e);
        return;
    }
    if (plan.text.empty()) {
        c_.dialogs.ShowMessage(DrillNotice(plan));
        return;
    }
    // Must come before the load: LoadDrillText swaps the text and clears the errors but stops
    // neither the pacer's timer nor a run in progress.
    AbandonRun();
    LoadDrillText(plan.text, DrillKeysText(plan));
}
