// The pacer: in lesson runs it overwrites the typed text with bullets at the target speed and
// restarts the run when it catches up with the user.
#include <string>

#include "app/tform1.h"
#include "run/pacer.h"
#include "text/cp1251.h"

namespace {

constexpr unsigned char kBullet = 0x95;  // "•" in Windows-1251

}  // namespace

int PacerInterval(int position) { return 60000 / (position + 50) - 18; }

void TForm1::ScrollBar1Change() {
    const int position = c_.ScrollBar1.Position();
    c_.Lspeed.SetCaption(std::to_string(position + 50));
    c_.Timer1.SetInterval(PacerInterval(position));
    minSpeed = position + 50;
}

void TForm1::ApplyPacerStartRule() {
    const std::uint32_t elapsed = c_.clock.GetTickCount() - startTick;
    if (elapsed > 5000 && cursor > 4 && lessonMode) {
        c_.Timer1.SetEnabled(true);
    }
}

void TForm1::Timer1Timer() {
    const unsigned char c = c_.Memo1.CharAt(pacerPos);
    if (c == kBullet) {
        c_.Timer1.SetEnabled(false);
    }
    if (c != ' ') {
        c_.Memo1.ReplaceChar(pacerPos, kBullet);
    }
    pacerPos += 1;
    if (pacerPos == cursor) {
        StopClick();
        c_.sound.QuestionBeep();
        static const std::string again = Utf8ToCp1251("Начнем сначала!!!");
        c_.dialogs.ShowMessage(again);
        FinishRun(running);
        pacerPos = 0;
    }
}
