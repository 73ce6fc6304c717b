// The error counter against the allowance set by ScrollBar2, its twenty dots in the menu bar,
// and the stop when the allowance is exceeded.
#include <string>

#include "app/tform1.h"
#include "text/ui_text.h"

void TForm1::ScrollBar2Change() {
    const int position = c_.ScrollBar2.Position();
    c_.Lerrors.SetCaption(std::to_string(position));
    errors_.SetAllowance(run_.textLength, position);
}

void TForm1::RecomputeAllowedErrors() {
    errors_.SetAllowance(run_.textLength, c_.ScrollBar2.Position());
}

void TForm1::CountError() {
    run_.errorCount += 1.0;
    if (errors_.Count(run_.errorCount)) {
        errors_.SetLevel(ErrorCounter::kDots);
        RefreshErrorIndicator();
        c_.dialogs.ShowMessage(
            Arg(Tr("Errors", "Ошибок больше %1%"), std::to_string(c_.ScrollBar2.Position())));
        // The pacer may have caught up and stopped the run while the message was open; a
        // second stop would replace the lesson's caption with a file run's speed. The count
        // is cleared after the stop, so that the run is recorded with the errors it had.
        if (run_.running) {
            recorder_.WillStopBy(RunRecorder::StopReason::kErrorLimit);
            StopClick();
        }
        run_.errorCount = 0.0;
        errors_.SetLevel(0);
    }
    RefreshErrorIndicator();
}

// The menu redraws an item whose enabled state changes.
void TForm1::RefreshErrorIndicator() { c_.N4.SetEnabled(!c_.N4.Enabled()); }

void TForm1::FormActivate() {
    indicator_.Activate();
    c_.N4.SetEnabled(false);
    c_.N4.SetEnabled(true);
}

IndicatorDrawing TForm1::N4DrawItem(const TRect& item) {
    return indicator_.Draw(item, errors_.level());
}
