// The pacer: in lesson runs it overwrites the typed text with bullets at the target speed and
// restarts the run when it catches up with the user.
#include <string>

#include "app/tform1.h"
#include "text/ui_text.h"

void TForm1::ScrollBar1Change() {
    const int position = c_.ScrollBar1.Position();
    c_.Lspeed.SetCaption(std::to_string(position + 50));
    c_.Timer1.SetInterval(Pacer::Interval(position));
    pacer_.SetTargetSpeed(position);
}

void TForm1::ApplyPacerStartRule() {
    if (Pacer::ShouldStart(run_.Elapsed(c_.clock.GetTickCount()), run_.cursor, run_.lessonMode)) {
        c_.Timer1.SetEnabled(true);
    }
}

void TForm1::Timer1Timer() {
    const int at = pacer_.position();
    const unsigned char c = c_.Memo1.CharAt(at);
    if (c == Pacer::kBullet) {
        c_.Timer1.SetEnabled(false);
    }
    if (c != ' ') {
        c_.Memo1.ReplaceChar(at, Pacer::kBullet);
    }
    pacer_.Step();
    if (pacer_.position() == run_.cursor) {
        recorder_.WillStopBy(RunRecorder::StopReason::kPacer);
        StopClick();
        c_.sound.QuestionBeep();
        c_.dialogs.ShowMessage(Tr("Pacer", "Начнем сначала!!!"));
        FinishRun(run_.running);
        pacer_.Reset();
    }
}
