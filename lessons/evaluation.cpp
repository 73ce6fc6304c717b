// The end of a lesson run: put the lesson back, or judge it and move on.
#include <stdexcept>
#include <string>

#include "app/tform1.h"
#include "profiles/settings_keys.h"
#include "text/cp1251.h"
#include "text/number_format.h"

void TForm1::FinishRun(bool judge) {
    // What was typed is the lesson in the text area, whatever the profile says meanwhile:
    // another copy of the program may have moved it on. The stop below puts a text back.
    const int typed = loadedLesson_;
    if (judge) {
        StopClick();
    }
    if (!judge) {
        ReloadText(iniFile_->ReadInteger(currentProfile, settings::kLesson, 1) - 1);
        return;
    }
    if (typed >= 1 && typed <= 53) {
        EvaluateLesson(typed);
    } else if (typed == 54) {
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
    // A run that reaches the required speed and stays within the allowed share passes: at
    // exactly either limit nothing the messages say would be true.
    const bool passed = speed >= minSpeed && errors <= maxErrorPercent;
    int reached = lesson;
    iniFile_->Edit([&](IniEdit& profile) {
        profile.WriteFloat(currentProfile, settings::SpeedLessonKey(lesson), speed, sep);
        profile.WriteFloat(currentProfile, settings::ErrorLessonKey(lesson), errors, sep);
        profile.WriteInteger(currentProfile, settings::kSpeedSettings, c_.ScrollBar1.Position());
        profile.WriteInteger(currentProfile, settings::kErrorSettings, c_.ScrollBar2.Position());
        // Read inside the same locked step: the profile moves on only from the lesson typed.
        reached = profile.ReadInteger(currentProfile, settings::kLesson, 1);
        if (passed && reached == lesson) {
            reached = lesson + 1;
            profile.WriteInteger(currentProfile, settings::kLesson, reached);
        }
    });

    if (passed) {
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
        // The lesson the profile is on now: the next one, or further on when another copy of
        // the program has passed this one already.
        LoadLessonText(reached);
        SetProfileCaption();
        return;
    }
    if (speed < minSpeed) {
        c_.dialogs.ShowMessage(Utf8ToCp1251("Очень жаль, но ваша скорость печати меньше ") +
                               std::to_string(minSpeed) + Utf8ToCp1251(" зн. Попробуйте еще раз"));
    } else {
        c_.dialogs.ShowMessage(Utf8ToCp1251("Очень жаль, но у вас больше ") +
                               std::to_string(maxErrorPercent) +
                               Utf8ToCp1251("% ошибок. Попробуйте еще раз"));
    }
    LoadLessonText(lesson);
}
