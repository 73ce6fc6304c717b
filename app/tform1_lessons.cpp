// The end of a lesson run: put the lesson back, or judge it and move on; and the sequences
// every lesson load shares.
#include <stdexcept>
#include <string>

#include "app/tform1.h"
#include "keyboard/stand_ins.h"
#include "lessons/judgement.h"
#include "profiles/profile_key.h"
#include "text/cp1251.h"
#include "text/number_format.h"

void TForm1::FinishRun(bool judge) {
    // What was typed is the lesson in the text area, whatever the profile says meanwhile:
    // another copy of the program may have moved it on. The stop below puts a text back.
    const LoadedText typedText = run_.loaded;
    const int typed = typedText.IsLesson() ? typedText.lesson : 0;
    if (judge) {
        StopClick();
    }
    if (!judge) {
        if (typedText.IsDrill()) {
            LoadDrillText(typedText.drill, typedText.drillKeys);
        } else {
            ReloadText(profiles_.Lesson(currentProfile_, 1) - 1);
        }
        return;
    }
    if (typedText.IsDrill()) {
        EvaluateDrill(typedText.drill, typedText.drillKeys);
    } else if (course_.IsJudged(typed)) {
        EvaluateLesson(typed);
    } else if (course_.IsLast(typed)) {
        Record(RunOutcome::kFinished);
        // The course is over: free typing from here on.
        c_.Memo1.Clear();
        run_.loaded = LoadedText::Nothing();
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
    const double speed = run_.speedCpm;
    const double errorPercent = run_.errorPercent;
    const Judgement judgement =
        JudgeLesson(speed, errorPercent, pacer_.minSpeed(), errors_.maxErrorPercent());
    const int reached =
        profiles_.RecordJudgedRun(currentProfile_,
                                  {lesson, speed, errorPercent, c_.ScrollBar1.Position(),
                                   c_.ScrollBar2.Position(), judgement.passed},
                                  sep);
    Record(judgement.passed ? RunOutcome::kPassed : RunOutcome::kFailed);

    if (judgement.passed) {
        const std::string text = Utf8ToCp1251(
                                     "Поздравляю вы продвинулись на следующий уровень.\n"
                                     "Ваша скорость печати составила: ") +
                                 run_.speedText +
                                 Utf8ToCp1251(" симв/мин.\nПроцент ошибок составил: ") +
                                 run_.errorPercentText + "%";
        c_.dialogs.MessageBox(text, Utf8ToCp1251("Хорошо"), IDialogs::Buttons::kOk);
        marks_.ClearNextKey();
        marks_.RaiseNextKey();
        // The lesson the profile is on now: the next one, or further on when another copy of
        // the program has passed this one already.
        LoadLessonText(reached);
        SetProfileCaption();
        return;
    }
    ShowFailure(judgement);
    LoadLessonText(lesson);
}

void TForm1::SetProfileCaption() {
    static const std::string arrow = Utf8ToCp1251("------->урок:");
    c_.window.SetCaption(DisplayName(currentProfile_) + arrow +
                         std::to_string(profiles_.Lesson(currentProfile_, 0)));
}

void TForm1::ShowFailure(const Judgement& judgement) {
    if (judgement.tooSlow) {
        c_.dialogs.ShowMessage(Utf8ToCp1251("Очень жаль, но ваша скорость печати меньше ") +
                               std::to_string(pacer_.minSpeed()) +
                               Utf8ToCp1251(" зн. Попробуйте еще раз"));
    } else {
        c_.dialogs.ShowMessage(Utf8ToCp1251("Очень жаль, но у вас больше ") +
                               std::to_string(errors_.maxErrorPercent()) +
                               Utf8ToCp1251("% ошибок. Попробуйте еще раз"));
    }
}

void TForm1::PutUpText(const std::string& text, const LoadedText& loaded) {
    c_.Memo1.Clear();
    // What is shown is what is checked: typography no key types is put up as its stand-in.
    c_.Memo1.InsertFirstLine(WithStandIns(text));
    run_.loaded = loaded;
    marks_.ResetKeyColors();
    errors_.SetLevel(0);
    RefreshErrorIndicator();
    run_.textLength = c_.Memo1.TextLength();
    c_.Memo1.SetCaret(0);
    RecomputeAllowedErrors();
    run_.fileMode = false;
}

void TForm1::LoadLessonText(int lesson) {
    // A number the course does not hold (only an edited settings file gives one) puts up an
    // empty text, which cannot be typed.
    PutUpText(course_.Text(lesson), LoadedText::Lesson(lesson));
}

void TForm1::LoadDrillText(const std::string& text, const std::string& keys) {
    c_.Memo1.SetFontSize(12);
    PutUpText(text, LoadedText::Drill(text, keys));
    // The learner sees which keys the drill works on before typing.
    static const std::string arrow = Utf8ToCp1251("------->работа над ошибками");
    c_.window.SetCaption(DisplayName(currentProfile_) + arrow + (keys.empty() ? "" : ": " + keys));
}

// A drill is judged as a lesson is, against the same speed and error share; it stores nothing
// in the profile. Passed, the profile's lesson is put back up; failed, the drill again.
void TForm1::EvaluateDrill(const std::string& text, const std::string& keys) {
    const Judgement judgement =
        JudgeLesson(run_.speedCpm, run_.errorPercent, pacer_.minSpeed(), errors_.maxErrorPercent());
    Record(judgement.passed ? RunOutcome::kPassed : RunOutcome::kFailed);
    if (judgement.passed) {
        c_.dialogs.MessageBox(Utf8ToCp1251("Упражнение выполнено.\n"
                                           "Ваша скорость печати составила: ") +
                                  run_.speedText +
                                  Utf8ToCp1251(" симв/мин.\nПроцент ошибок составил: ") +
                                  run_.errorPercentText + "%",
                              Utf8ToCp1251("Хорошо"), IDialogs::Buttons::kOk);
        marks_.ClearNextKey();
        marks_.RaiseNextKey();
        LoadLessonText(profiles_.Lesson(currentProfile_, 1));
        SetProfileCaption();
        return;
    }
    ShowFailure(judgement);
    LoadDrillText(text, keys);
}
