// Adaptive lessons: common words of the letters the profile has unlocked, one lesson after
// another, each judged like a drill.
#include <optional>
#include <string>

#include "app/tform1.h"
#include "lessons/judgement.h"
#include "practice/adaptive_lesson.h"
#include "profiles/profile_key.h"
#include "text/ui_text.h"

void TForm1::AdaptiveLessonClick() {
    if (currentProfile_.empty() || c_.history == nullptr) {
        c_.dialogs.ShowMessage(Tr("Adaptive",
                                  "Адаптивные уроки строятся по истории занятий: зайдите под своим "
                                  "именем (меню «Зайти под именем ...»)."));
        return;
    }
    AbandonRun();
    PutUpAdaptiveLesson(PlanAdaptiveLesson());
}

std::optional<AdaptiveState> TForm1::PlanAdaptiveLesson() {
    if (c_.history == nullptr) return std::nullopt;  // it failed while the lesson was typed
    try {
        const Layout typedOn = LayoutToTeach(*course_, c_.layout.Active());
        const std::string id = AdaptiveCourseId(*course_, typedOn);
        const int stored = profiles_.AdaptiveUnlocked(currentProfile_, id);
        AdaptiveState state = PlanAdaptive(*c_.history, currentProfile_, *course_, stored,
                                           {pacer_.minSpeed(), errors_.maxErrorPercent()}, typedOn);
        if (state.unlocked > stored) {
            profiles_.SetAdaptiveUnlocked(
                currentProfile_, id, state.unlocked,
                state.newlyUnlocked != 0 ? std::optional(c_.clock.UtcSeconds()) : std::nullopt);
        }
        return state;
    } catch (const HistoryError& e) {
        HistoryFailed(e);
        return std::nullopt;
    }
}

bool TForm1::PutUpAdaptiveLesson(const std::optional<AdaptiveState>& state) {
    if (!state) return false;
    if (state->text.empty()) {
        c_.dialogs.ShowMessage(
            Tr("Adaptive", "Из открытых букв не составить ни одного слова: урок не получился."));
        return false;
    }
    LoadAdaptiveText(state->text, AdaptiveCaption(*state));
    if (c_.adaptive != nullptr) c_.adaptive->ShowAdaptive(*state);
    return true;
}

void TForm1::LoadAdaptiveText(const std::string& text, const std::string& caption) {
    c_.Memo1.SetFontSize(12);
    PutUpText(text, LoadedText::Adaptive(text, caption));
    c_.window.SetCaption(DisplayName(currentProfile_) + "------->" + caption);
}

// Judged against the lesson's speed and error share, stored in the history only; passed or
// failed, the next adaptive lesson follows, made from the figures that include this one. The
// result box ends with what the next lesson waits for.
void TForm1::EvaluateAdaptive() {
    const Judgement judgement =
        JudgeLesson(run_.speedCpm, run_.errorPercent, pacer_.minSpeed(), errors_.maxErrorPercent());
    Record(judgement.passed ? RunOutcome::kPassed : RunOutcome::kFailed);
    const std::optional<AdaptiveState> next = PlanAdaptiveLesson();
    const std::string waits = next ? AdaptiveWaitText(*next) : std::string();
    if (judgement.passed) {
        ShowPassed(Tr("Adaptive", "Урок выполнен."), waits);
    } else {
        ShowFailure(judgement, waits);
    }
    if (!PutUpAdaptiveLesson(next)) {
        LoadLessonText(StoredLesson(1));
        SetProfileCaption();
    }
}

void TForm1::HideAdaptiveStrip() {
    if (c_.adaptive != nullptr) c_.adaptive->HideAdaptive();
}
