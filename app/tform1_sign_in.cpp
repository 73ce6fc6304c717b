// Sign-in and registration, and the automatic load of the default profile at start.
#include <string>

#include "app/profile_place.h"
#include "app/tform1.h"
#include "profiles/profile_key.h"
#include "text/ui_text.h"

// Turns a name and password into a profile key and makes that profile the current one, either
// through the dialog in SignIn or, without it, from the stored default in LoadDefaultProfile. Both
// set currentProfile_ before they tell the sinks, follow the profile's course and import old
// results. N1Click and N3Click empty the text area first and load a stored lesson once SignIn has
// returned. N1Click and LoadDefaultProfile also set the sliders from the profile's place and take
// the pacer's interval from the speed slider.
void TForm1::SignIn() {
    // Runs the dialog until a profile is selected or created; a dialog closed otherwise than
    // by OK, and a new profile not confirmed, start over.
    for (;;) {
        if (!c_.PasswordDlg.ShowModal()) {
            continue;
        }
        std::string name = c_.PasswordDlg.Name();
        while (name.empty()) {
            c_.dialogs.MessageBox(Tr("SignIn", "Вы должны ввести свое имя"), Tr("SignIn", "ошибка"),
                                  IDialogs::Buttons::kOk);
            c_.PasswordDlg.ShowModal();
            name = c_.PasswordDlg.Name();
        }
        c_.PasswordDlg.ClearName();
        const std::string password = c_.PasswordDlg.Password();
        c_.PasswordDlg.ClearPassword();
        const std::string key = MakeProfileKey(name, password);

        if (!profiles_.Exists(key)) {
            // The very first profile is registered without a question. Once there is one, an
            // unknown key may come from a mistyped name or password, so Cancel returns to the
            // dialog before anything is registered.
            if (profiles_.UserCount() != 0) {
                if (c_.dialogs.MessageBox(
                        Tr("SignIn", "Создается новый пользователь."), Tr("SignIn", "Сообщение"),
                        IDialogs::Buttons::kOkCancel) == IDialogs::Result::kCancel) {
                    continue;
                }
            }
            userCount_ = profiles_.Register(key);
            c_.N3.SetEnabled(true);
        }
        if (c_.PasswordDlg.LoadAtStart()) {
            profiles_.SetDefaultProfile(key);
        }
        // Unticked after use, so that the next profile to sign in becomes the default only if that
        // is asked for again.
        c_.PasswordDlg.SetLoadAtStart(false);
        currentProfile_ = key;
        TellSinksProfile();
        FollowCourseOf(key);
        ImportOldResults();
        return;
    }
}

void TForm1::N1Click() {
    marks_.ClearNextKey();
    run_.lessonMode = true;
    if (c_.Memo1.LineCount() > 0) {
        c_.Memo1.Clear();
        run_.loaded = LoadedText::Nothing();
        HideAdaptiveStrip();
    }
    SignIn();
    SetProfileCaption();
    const ProfilePlace place = PlaceOfProfile(profiles_, currentProfile_, defaultCourse_);
    c_.ScrollBar1.SetPosition(place.speedSetting);
    c_.ScrollBar2.SetPosition(place.errorPercent);
    c_.Timer1.SetInterval(Pacer::Interval(c_.ScrollBar1.Position()));
    c_.Memo1.SetFontSize(12);
    LoadLessonText(StoredLesson(0));
    run_.running = false;
    c_.Stop.SetEnabled(false);
}

void TForm1::N3Click() {
    // A run still going (a file's, while N3 stays enabled) ends as СТОП ends it, unjudged: the
    // next profile's lesson is timed from its own first key.
    if (run_.running) {
        StopClick();
    }
    errors_.SetLevel(0);
    RefreshErrorIndicator();
    c_.Timer1.SetEnabled(false);
    pacer_.Reset();
    // A cursor left over from the old text would make startClick restyle that position in the new
    // one.
    run_.cursor = 0;
    marks_.ClearNextKey();
    c_.Memo1.Clear();
    run_.loaded = LoadedText::Nothing();
    HideAdaptiveStrip();
    c_.Memo1.SetFontSize(12);
    if (profiles_.DefaultProfile().empty()) {
        N1Click();
    } else {
        SignIn();
    }
    SetProfileCaption();
    LoadLessonText(StoredLesson(0));
    // StopClick above leaves lessonMode false when it ends a run, so it is set again for the
    // lesson just loaded.
    run_.lessonMode = true;
}

void TForm1::LoadDefaultProfile() {
    defaultProfile_ = profiles_.DefaultProfile();
    // Without a default profile nothing is touched, and the current profile stays as it was.
    if (defaultProfile_.empty()) {
        return;
    }
    currentProfile_ = defaultProfile_;
    TellSinksProfile();
    FollowCourseOf(currentProfile_);
    LoadLessonText(StoredLesson(1));
    ImportOldResults();
    SetProfileCaption();
    run_.lessonMode = true;
    const ProfilePlace place = PlaceOfProfile(profiles_, defaultProfile_, defaultCourse_);
    c_.ScrollBar1.SetPosition(place.speedSetting);
    c_.ScrollBar2.SetPosition(place.errorPercent);
    RecomputeAllowedErrors();
    c_.Timer1.SetInterval(Pacer::Interval(c_.ScrollBar1.Position()));
}
