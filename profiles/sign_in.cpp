// Sign-in and registration, and the sequences every lesson load shares.
#include <string>

#include "app/tform1.h"
#include "lessons/lesson_texts.h"
#include "profiles/profile_key.h"
#include "profiles/settings_keys.h"
#include "run/pacer.h"
#include "text/cp1251.h"

// Returns only with currentProfile set, so callers can read that profile's keys straight
// afterwards. A profile is known by its key alone, and registering one means storing a lesson
// number under that key.
void TForm1::SignIn() {
    // Runs the dialog until a profile is selected or created; a dialog closed otherwise than
    // by OK, and a new profile not confirmed, start over.
    for (;;) {
        if (!c_.PasswordDlg.ShowModal()) {
            continue;
        }
        std::string name = c_.PasswordDlg.Name();
        while (name.empty()) {
            static const std::string text = Utf8ToCp1251("Вы должны ввести свое имя");
            static const std::string title = Utf8ToCp1251("ошибка");
            c_.dialogs.MessageBox(text, title, IDialogs::Buttons::kOk);
            c_.PasswordDlg.ShowModal();
            name = c_.PasswordDlg.Name();
        }
        // Both fields are cleared as soon as they are read, so this has also happened when the new
        // profile is declined below and the dialog comes up again.
        c_.PasswordDlg.ClearName();
        const std::string password = c_.PasswordDlg.Password();
        c_.PasswordDlg.ClearPassword();
        const std::string key = MakeProfileKey(name, password);

        // Registration stores lesson 1, so a 0 here means that nothing is stored under this key
        // yet.
        if (iniFile_->ReadInteger(key, settings::kLesson, 0) == 0) {
            const int count = iniFile_->ReadInteger(settings::kRoot, settings::kUserCount, 0);
            // The very first user is registered without being asked; the question comes only once
            // others exist.
            if (count != 0) {
                static const std::string text = Utf8ToCp1251("Создается новый пользователь.");
                static const std::string title = Utf8ToCp1251("Сообщение");
                if (c_.dialogs.MessageBox(text, title, IDialogs::Buttons::kOkCancel) ==
                    IDialogs::Result::kCancel) {
                    continue;
                }
            }
            iniFile_->WriteInteger(key, settings::kLesson, 1);
            // Counted in one locked step: another copy of the program may be registering too.
            userCount = iniFile_->IncrementInteger(settings::kRoot, settings::kUserCount, 0);
            c_.N3.SetEnabled(true);
        }
        if (c_.PasswordDlg.LoadAtStart()) {
            iniFile_->WriteString(settings::kRoot, settings::kDefault, key);
        }
        c_.PasswordDlg.SetLoadAtStart(false);
        currentProfile = key;
        return;
    }
}

// Starts lesson mode with a fresh sign-in, then brings back the profile's speed, error setting and
// lesson. SignIn has to come before the reads, which all use currentProfile.
void TForm1::N1Click() {
    ClearNextKey();
    lessonMode = true;
    if (c_.Memo1.LineCount() > 0) {
        c_.Memo1.Clear();
    }
    SignIn();
    SetProfileCaption();
    c_.ScrollBar1.SetPosition(iniFile_->ReadInteger(currentProfile, settings::kSpeedSettings, 1));
    c_.ScrollBar2.SetPosition(iniFile_->ReadInteger(currentProfile, settings::kErrorSettings, 20));
    // The interval is taken from the bar's position, so the bar must be set first.
    c_.Timer1.SetInterval(PacerInterval(c_.ScrollBar1.Position()));
    c_.Memo1.SetFontSize(12);
    LoadLessonText(iniFile_->ReadInteger(currentProfile, settings::kLesson, 0));
    running = false;
    c_.Stop.SetEnabled(false);
}

// Clears the current run before the dialog opens: error level, pacer, cursor and text all start
// again, and the timer is stopped so that the pacer does not advance meanwhile.
void TForm1::N3Click() {
    errorLevel = 0;
    RefreshErrorIndicator();
    c_.Timer1.SetEnabled(false);
    pacerPos = 0;
    cursor = 0;
    ClearNextKey();
    c_.Memo1.Clear();
    c_.Memo1.SetFontSize(12);
    // Decided before anyone signs in, so a default chosen in the dialog has no effect on this
    // branch. N1Click also restores the scroll bars, while SignIn alone leaves them as they are.
    if (iniFile_->ReadString(settings::kRoot, settings::kDefault, "").empty()) {
        N1Click();
    } else {
        SignIn();
    }
    SetProfileCaption();
    LoadLessonText(iniFile_->ReadInteger(currentProfile, settings::kLesson, 0));
    lessonMode = true;
}

// Opens the stored default profile without a dialog. With none stored it returns early and leaves
// the text, the caption and currentProfile untouched.
void TForm1::LoadDefaultProfile() {
    defaultProfile = iniFile_->ReadString(settings::kRoot, settings::kDefault, "");
    if (defaultProfile.empty()) {
        return;
    }
    LoadLessonText(iniFile_->ReadInteger(defaultProfile, settings::kLesson, 1));
    // Must be set before the caption, which is built from currentProfile.
    currentProfile = defaultProfile;
    SetProfileCaption();
    lessonMode = true;
    c_.ScrollBar1.SetPosition(iniFile_->ReadInteger(defaultProfile, settings::kSpeedSettings, 1));
    c_.ScrollBar2.SetPosition(iniFile_->ReadInteger(defaultProfile, settings::kErrorSettings, 20));
    // Run again because the call inside LoadLessonText came before the scroll bars took this
    // profile's positions.
    RecomputeAllowedErrors();
    c_.Timer1.SetInterval(PacerInterval(c_.ScrollBar1.Position()));
}

// Reads the lesson from the settings rather than from the loaded text, so lesson 7 ends the
// caption with "урок:7" as soon as 7 is stored.
void TForm1::SetProfileCaption() {
    static const std::string arrow = Utf8ToCp1251("------->урок:");
    const int lesson = iniFile_->ReadInteger(currentProfile, settings::kLesson, 0);
    c_.window.SetCaption(DisplayName(currentProfile) + arrow + std::to_string(lesson));
}

// Puts a lesson's text up with no errors and the caret at the start. It stores nothing in the
// profile.
void TForm1::LoadLessonText(int lesson) {
    c_.Memo1.Clear();
    // A number the course does not hold (only an edited settings file gives one) puts up an
    // empty text, which cannot be typed.
    c_.Memo1.InsertFirstLine(LessonText(lesson));
    loadedLesson_ = lesson;
    ResetKeyColors();
    errorLevel = 0;
    RefreshErrorIndicator();
    // Measured after the insertion, so that it counts the new text.
    textLength = c_.Memo1.TextLength();
    c_.Memo1.SetCaret(0);
    RecomputeAllowedErrors();
    fileMode = false;
}
