// The end of a lesson run: put the lesson back, or judge it and move on.
#include <stdexcept>
#include <string>

#include "app/tform1.h"
#include "lessons/cp1251.h"
#include "profiles/settings_keys.h"
#include "run/cut_text.h"

void TForm1::FinishRun(bool judge) {
    if (judge) {
        StopClick();
    }
    const int lesson = iniFile_->ReadInteger(currentProfile, settings::kLesson, 1);
    if (!judge) {
        ReloadText(lesson - 1);
        return;
    }
    if (lesson >= 1 && lesson <= 53) {
        EvaluateLesson(lesson);
    } else if (lesson == 54) {
        // The course is over: free typing from here on.
        c_.Memo1.Clear();
        c_.window.SetCaption(kAppTitle);
        openfileClick();
    } else {
        throw std::runtime_error(Utf8ToCp1251("у вас не может быть больше уроков"));
    }
}

void TForm1::ReloadText(int index) {
    LoadLessonText(index + 1);
    SetProfileCaption();
}

void TForm1::EvaluateLesson(int lesson) {
    const char sep = c_.decimalSeparator;
    const double speed = StrToFloat(speedText, sep);
    const double errors = StrToFloat(errorPercentText, sep);
    iniFile_->WriteFloat(currentProfile, settings::SpeedLessonKey(lesson), speed, sep);
    iniFile_->WriteFloat(currentProfile, settings::ErrorLessonKey(lesson), errors, sep);
    iniFile_->WriteInteger(currentProfile, settings::kSpeedSettings, c_.ScrollBar1.Position());
    iniFile_->WriteInteger(currentProfile, settings::kErrorSettings, c_.ScrollBar2.Position());

    if (speed > minSpeed && errors < maxErrorPercent) {
        iniFile_->WriteInteger(currentProfile, settings::kLesson, lesson + 1);
        const std::string text = Utf8ToCp1251(
                                     "Поздравляю вы продвинулись на следующий уровень.\n"
                                     "Ваша скорость печати составила: ") +
                                 speedText + Utf8ToCp1251(" симв/мин.\nПроцент ошибок составил: ") +
                                 errorPercentText + "%";
        c_.dialogs.MessageBox(text, Utf8ToCp1251("Хорошо"), IDialogs::Buttons::kOk);
        ClearNextKey();
        if (nextKeyPanel) {
            c_.keys.SetLowered(*nextKeyPanel, false);
        }
        LoadLessonText(lesson + 1);
        SetProfileCaption();
        return;
    }
    // A speed exactly at the requirement fails too; it hears about the speed, which is what
    // it has to beat.
    if (speed <= minSpeed) {
        c_.dialogs.ShowMessage(Utf8ToCp1251("Очень жаль, но ваша скорость печати меньше ") +
                               std::to_string(minSpeed) + Utf8ToCp1251(" зн. Попробуйте еще раз"));
    } else {
        c_.dialogs.ShowMessage(Utf8ToCp1251("Очень жаль, но у вас больше ") +
                               std::to_string(maxErrorPercent) +
                               Utf8ToCp1251("% ошибок. Попробуйте еще раз"));
    }
    LoadLessonText(lesson);
}
