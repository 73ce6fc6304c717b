#include "app/tform1.h"

#include "app/welcome_text.h"
#include "profiles/settings_keys.h"

TForm1::TForm1(TForm1Controls controls) : c_(std::move(controls)) {
    maxErrorPercent = 30;
    minSpeed = 50;
    keyColor = clBtnFace;
    nextKeyColor = 0x00FFFF;
    homeKeyColor = 0xFFAAAA;
    ResetKeyColors();

    iniFile_ = std::make_unique<TIniFile>(c_.settingsPath);
    const int first = iniFile_->ReadInteger(settings::kRoot, settings::kFirst, 0);
    c_.Memo1.Clear();
    if (first == 0) {
        c_.Memo1.Clear();
        c_.Memo1.SetFontSize(8);
        c_.Memo1.InsertFirstLine(WelcomeText());
        ResetKeyColors();
        c_.Memo1.SetCaret(1);
        iniFile_->WriteInteger(settings::kRoot, settings::kFirst, 1);
    }
    userCount = iniFile_->ReadInteger(settings::kRoot, settings::kUserCount, 0);
    c_.window.SetTop(iniFile_->ReadInteger(settings::kRoot, settings::kTop, 50));
    c_.window.SetLeft(iniFile_->ReadInteger(settings::kRoot, settings::kLeft, 50));

    c_.ScrollBar1.SetOnChange([this] { ScrollBar1Change(); });
    c_.ScrollBar2.SetOnChange([this] { ScrollBar2Change(); });
    c_.Timer1.SetOnTick([this] { Timer1Timer(); });
}

TForm1::~TForm1() {
    c_.ScrollBar1.SetOnChange(nullptr);
    c_.ScrollBar2.SetOnChange(nullptr);
    c_.Timer1.SetOnTick(nullptr);
}

void TForm1::SaveWindowPosition() {
    iniFile_->WriteInteger(settings::kRoot, settings::kTop, c_.window.Top());
    iniFile_->WriteInteger(settings::kRoot, settings::kLeft, c_.window.Left());
}

void TForm1::FormCreate() {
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
