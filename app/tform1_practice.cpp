// Practice the learner chooses beyond the letters: the number row and the signs (F8), and texts
// of Russian and English words (F9).
#include <cstdint>
#include <string>

#include "app/tform1.h"
#include "lessons/judgement.h"
#include "practice/drill.h"
#include "practice/mixed_text.h"
#include "practice/number_practice.h"
#include "profiles/profile_key.h"
#include "text/ui_text.h"

void TForm1::NumberPracticeClick() { StartPractice(LoadedText::Practice::kDigits); }

void TForm1::MixedTextClick() { StartPractice(LoadedText::Practice::kMixed); }

void TForm1::StartPractice(LoadedText::Practice practice) {
    // Another text at each start, and another day other texts again.
    const auto seed = static_cast<std::uint64_t>(c_.clock.UtcSeconds()) * 7919u + practiceRound_++;
    const Layout layout = LayoutToTeach(*course_, c_.layout.Active());
    std::string text;
    std::string caption;
    switch (practice) {
        case LoadedText::Practice::kDigits:
            text = MakeDigitLesson(layout, seed);
            caption = Tr("Practice", "цифры");
            break;
        case LoadedText::Practice::kSigns:
            text = MakeSignLesson(layout, seed);
            caption = Tr("Practice", "знаки");
            break;
        case LoadedText::Practice::kMixed: {
            // The course's own Cyrillic language: Ukrainian words on the Ukrainian course.
            const Layout cyrillic = MixedTextLayout(course_->TypedOn());
            text = MakeMixedText(cyrillic, seed);
            caption = MixedTextCaption(cyrillic);
            break;
        }
    }
    if (text.empty()) {
        c_.dialogs.ShowMessage(
            Tr("Practice", "Для этой раскладки упражнения не получилось: в ней нет таких знаков."));
        return;
    }
    AbandonRun();
    LoadPracticeText(LoadedText::PracticeText(practice, text, caption));
}

void TForm1::LoadPracticeText(const LoadedText& loaded) {
    c_.Memo1.SetFontSize(12);
    PutUpText(loaded.drill, loaded);
    const std::string who = currentProfile_.empty() ? kAppTitle : DisplayName(currentProfile_);
    c_.window.SetCaption(who + "------->" + loaded.drillKeys);
}

// Judged against the lesson's speed and error share and kept in the history only; passed or
// failed, a new text follows: digits and signs in turns, two languages again.
void TForm1::EvaluatePractice(LoadedText::Practice practice) {
    const Judgement judgement =
        JudgeLesson(run_.speedCpm, run_.errorPercent, pacer_.minSpeed(), errors_.maxErrorPercent());
    Record(judgement.passed ? RunOutcome::kPassed : RunOutcome::kFailed);
    if (judgement.passed) {
        ShowPassed(Tr("Lessons", "Упражнение выполнено."));
    } else {
        ShowFailure(judgement);
    }
    using P = LoadedText::Practice;
    StartPractice(practice == P::kDigits  ? P::kSigns
                  : practice == P::kSigns ? P::kDigits
                                          : P::kMixed);
}
