// The end of a lesson run: put the lesson back, or judge it and move on; and the sequences
// every lesson load shares.
#include <optional>
#include <stdexcept>
#include <string>

#include "app/profile_place.h"
#include "app/tform1.h"
#include "keyboard/stand_ins.h"
#include "lessons/judgement.h"
#include "profiles/profile_key.h"
#include "profiles/settings_keys.h"
#include "text/number_format.h"
#include "text/ui_text.h"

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
        } else if (typedText.IsAdaptive()) {
            LoadAdaptiveText(typedText.drill, typedText.drillKeys);
        } else if (typedText.IsPractice()) {
            LoadPracticeText(typedText);
        } else {
            ReloadText(StoredLesson(1) - 1);
        }
        return;
    }
    if (typedText.IsDrill()) {
        EvaluateDrill(typedText.drill, typedText.drillKeys);
    } else if (typedText.IsAdaptive()) {
        EvaluateAdaptive();
    } else if (typedText.IsPractice()) {
        EvaluatePractice(typedText.practice);
    } else if (course_->IsJudged(typed)) {
        EvaluateLesson(typed);
    } else if (course_->IsLast(typed)) {
        Record(RunOutcome::kFinished);
        // The course is over: free typing from here on.
        c_.Memo1.Clear();
        run_.loaded = LoadedText::Nothing();
        HideAdaptiveStrip();
        c_.window.SetCaption(kAppTitle);
        openfileClick();
    } else {
        throw UserMessage(Tr("Lessons", "у вас не может быть больше уроков"));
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
    // The history first: a settings file that cannot be written costs the lesson's progress,
    // never the run itself nor its judgement.
    Record(judgement.passed ? RunOutcome::kPassed : RunOutcome::kFailed);
    std::optional<SettingsWriteError> unsaved;
    int reached = lesson;
    try {
        reached =
            profiles_.RecordJudgedRun(currentProfile_,
                                      {lesson, speed, errorPercent, c_.ScrollBar1.Position(),
                                       c_.ScrollBar2.Position(), judgement.passed, course_->Id()},
                                      sep);
    } catch (const SettingsWriteError& e) {
        unsaved = e;
        reached = StoredLesson(lesson);
    }

    if (judgement.passed) {
        ShowPassed(Tr("Lessons", "Поздравляю вы продвинулись на следующий уровень."));
        // The lesson the profile is on now: the next one, or further on when another copy of
        // the program has passed this one already.
        LoadLessonText(reached);
        SetProfileCaption();
    } else {
        ShowFailure(judgement);
        LoadLessonText(lesson);
    }
    if (unsaved) throw *unsaved;
}

// "Хорошо" with the run's speed and error share after `firstLine`; the mark goes.
void TForm1::ShowPassed(const std::string& firstLine, const std::string& lastLine) {
    c_.dialogs.MessageBox(firstLine +
                              Arg(Arg(Tr("Lessons",
                                         "\nВаша скорость печати составила: %1 симв/мин.\n"
                                         "Процент ошибок составил: %2%"),
                                      run_.speedText),
                                  run_.errorPercentText) +
                              (lastLine.empty() ? "" : "\n" + lastLine),
                          Tr("Lessons", "Хорошо"), IDialogs::Buttons::kOk);
    marks_.ClearNextKey();
    marks_.RaiseNextKey();
}

// Like opening a text: whatever ran before stops here without a judgement.
void TForm1::AbandonRun() {
    c_.Timer1.SetEnabled(false);
    pacer_.Reset();
    run_.running = false;
    run_.lessonMode = false;
    c_.Stop.SetEnabled(false);
    c_.N3.SetEnabled(true);
    marks_.ClearNextKey();
}

void TForm1::SetProfileCaption() {
    // The default course keeps its caption; another names itself.
    const std::string course = course_ == &defaultCourse_
                                   ? Tr("Lessons", "------->урок:")
                                   : Arg(Tr("Lessons", "------->%1, урок:"), course_->Name());
    c_.window.SetCaption(DisplayName(currentProfile_) + course + std::to_string(StoredLesson(0)));
}

int TForm1::StoredLesson(int fallback) const {
    return PlaceOfProfile(profiles_, currentProfile_, defaultCourse_, fallback).lesson;
}

void TForm1::FollowCourseOf(const std::string& profile) {
    course_ = PlaceOfProfile(profiles_, profile, defaultCourse_).course;
}

void TForm1::NextCourseClick() {
    for (int i = 0; i < CourseCount(); ++i) {
        if (CourseAt(i).Id() == course_->Id()) {
            ChooseCourse(CourseAt((i + 1) % CourseCount()));
            return;
        }
    }
    ChooseCourse(CourseAt(0));
}

void TForm1::ChooseCourse(const Course& course) {
    if (currentProfile_.empty()) {
        c_.dialogs.ShowMessage(
            Tr("Lessons",
               "Курс выбирается для профиля: зайдите под своим именем (меню «Зайти под "
               "именем ...»)."));
        return;
    }
    AbandonRun();
    profiles_.SetCourse(currentProfile_, course.Id());
    FollowCourseOf(currentProfile_);
    c_.Memo1.SetFontSize(12);
    LoadLessonText(StoredLesson(1));
    SetProfileCaption();
    run_.lessonMode = true;
}

void TForm1::ShowFailure(const Judgement& judgement, const std::string& lastLine) {
    const std::string end = lastLine.empty() ? "" : "\n" + lastLine;
    if (judgement.tooSlow) {
        c_.dialogs.ShowMessage(
            Arg(Tr("Lessons",
                   "Очень жаль, но ваша скорость печати меньше %1 зн. Попробуйте еще раз"),
                std::to_string(pacer_.minSpeed())) +
            end);
    } else {
        c_.dialogs.ShowMessage(
            Arg(Tr("Lessons", "Очень жаль, но у вас больше %1% ошибок. Попробуйте еще раз"),
                std::to_string(errors_.maxErrorPercent())) +
            end);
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
    if (!loaded.IsAdaptive()) HideAdaptiveStrip();
}

void TForm1::LoadLessonText(int lesson) {
    // A number the course does not hold (only an edited settings file gives one) puts up an
    // empty text, which cannot be typed.
    PutUpText(course_->Text(lesson), LoadedText::Lesson(lesson));
}

void TForm1::LoadDrillText(const std::string& text, const std::string& keys) {
    c_.Memo1.SetFontSize(12);
    PutUpText(text, LoadedText::Drill(text, keys));
    // The learner sees which keys the drill works on before typing.
    c_.window.SetCaption(DisplayName(currentProfile_) +
                         Tr("Lessons", "------->работа над ошибками") +
                         (keys.empty() ? "" : ": " + keys));
}

// A drill is judged as a lesson is, against the same speed and error share; it stores nothing
// in the profile. Passed, the profile's lesson is put back up; failed, the drill again.
void TForm1::EvaluateDrill(const std::string& text, const std::string& keys) {
    const Judgement judgement =
        JudgeLesson(run_.speedCpm, run_.errorPercent, pacer_.minSpeed(), errors_.maxErrorPercent());
    Record(judgement.passed ? RunOutcome::kPassed : RunOutcome::kFailed);
    if (judgement.passed) {
        ShowPassed(Tr("Lessons", "Упражнение выполнено."));
        LoadLessonText(StoredLesson(1));
        SetProfileCaption();
        return;
    }
    ShowFailure(judgement);
    LoadDrillText(text, keys);
}
