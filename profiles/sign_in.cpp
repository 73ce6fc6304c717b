// Sign-in and registration, and the sequences every lesson load shares.
#include <string>

#include "app/tform1.h"
#include "lessons/cp1251.h"
#include "lessons/lesson_texts.h"
#include "profiles/profile_key.h"
#include "profiles/settings_keys.h"
#include "run/pacer.h"

void TForm1::N3Click() {}

void TForm1::LoadDefaultProfile() {
    defaultProfile = iniFile_->ReadString(settings::kRoot, settings::kDefault, "");
    if (defaultProfile.empty()) {
        return;
    }
    LoadLessonText(iniFile_->ReadInteger(defaultProfile, settings::kLesson, 1));
    currentProfile = defaultProfile;
    SetProfileCaption();
    lessonMode = true;
    c_.ScrollBar1.SetPosition(iniFile_->ReadInteger(defaultProfile, settings::kSpeedSettings, 1));
    c_.ScrollBar2.SetPosition(iniFile_->ReadInteger(defaultProfile, settings::kErrorSettings, 20));
    allowedErrors = static_cast<float>(textLength * 0.01 * c_.ScrollBar2.Position());
    c_.Timer1.SetInterval(PacerInterval(c_.ScrollBar1.Position()));
}

void TForm1::SetProfileCaption() {
    static const std::string arrow = Utf8ToCp1251("------->урок:");
    const int lesson = iniFile_->ReadInteger(currentProfile, settings::kLesson, 0);
    c_.window.SetCaption(DisplayName(currentProfile) + arrow + std::to_string(lesson));
}

void TForm1::LoadLessonText(int lesson) {
    c_.Memo1.Clear();
    c_.Memo1.InsertFirstLine(LessonText(lesson));
    ResetKeyColors();
    errorLevel = 0;
    RefreshErrorIndicator();
    textLength = c_.Memo1.TextLength();
    c_.Memo1.SetCaret(0);
    allowedErrors = static_cast<float>(textLength * 0.01 * c_.ScrollBar2.Position());
    fileMode = false;
}
