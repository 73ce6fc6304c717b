// The end of a lesson run: put the lesson back, or judge it and move on.
#include "app/tform1.h"
#include "profiles/settings_keys.h"

void TForm1::FinishRun(bool judge) {
    if (judge) {
        StopClick();
    }
    const int lesson = iniFile_->ReadInteger(currentProfile, settings::kLesson, 1);
    if (!judge) {
        ReloadText(lesson - 1);
        return;
    }
    // Judging comes with the profiles.
}

void TForm1::ReloadText(int index) {
    LoadLessonText(index + 1);
    SetProfileCaption();
}
