// Start-up, shutdown, exit and the about box.
#include "app/tform1.h"

#include "app/welcome_text.h"

TForm1::TForm1(TForm1Controls controls, const Course& course)
    : c_(std::move(controls)),
      defaultCourse_(course),
      course_(&course),
      profiles_(c_.settingsPath),
      marks_(c_.keys, c_.layout),
      sink_(c_.waitingRuns) {
    if (const std::string refusal = SettingsFileRefusal(c_.settingsPath); !refusal.empty()) {
        throw UserMessage(refusal);
    }
    marks_.ResetKeyColors();
    c_.Memo1.Clear();
    if (profiles_.FirstStart()) {
        c_.Memo1.Clear();
        c_.Memo1.SetFontSize(8);
        c_.Memo1.InsertFirstLine(WelcomeText());
        marks_.ResetKeyColors();
        c_.Memo1.SetCaret(1);
        profiles_.MarkStarted();
    }
    userCount_ = profiles_.UserCount();
    const ProfileStore::Place place = profiles_.WindowPlace();
    c_.window.SetTop(place.top);
    c_.window.SetLeft(place.left);

    c_.ScrollBar1.SetOnChange([this] { ScrollBar1Change(); });
    c_.ScrollBar2.SetOnChange([this] { ScrollBar2Change(); });
    c_.Timer1.SetOnTick([this] { Timer1Timer(); });
}

TForm1::~TForm1() {
    c_.ScrollBar1.SetOnChange(nullptr);
    c_.ScrollBar2.SetOnChange(nullptr);
    c_.Timer1.SetOnTick(nullptr);
    // A last try for the runs that wait: space may have been freed since the last run's end.
    if (c_.history != nullptr && sink_.waiting() > 0) {
        try {
            sink_.Record(std::nullopt, *c_.history);
        } catch (...) {  // what still waits is in its file, if one could be written
        }
    }
}

void TForm1::SaveWindowPosition() {
    profiles_.SaveWindowPlace({c_.window.Top(), c_.window.Left()});
}

void TForm1::FormCreate() {
    // Comes before the profile is loaded, so the maximum cannot overwrite a setting the profile
    // brings.
    c_.ScrollBar2.SetPosition(c_.ScrollBar2.Max());
    LoadDefaultProfile();
    c_.Stop.SetEnabled(false);
}

void TForm1::N2Click() {
    if (c_.winMajorVersion > 4) {
        c_.window.AnimateHide(100);
    }
    c_.window.Terminate();
}

void TForm1::about1Click() { c_.dialogs.ShowAbout(); }
