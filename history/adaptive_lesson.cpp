/*
 * Plans a typing lesson over a set of letters that grows one at a time. PlanAdaptive leads: it
 * reads the recent tallies, has JudgeLetter rate them, makes a text, and asks NextUnlockedCount
 * whether the next letter opens. The text must come before that question, because letters missing
 * from it are marked wordless and hold nothing back. If a letter opens, text and marks are made
 * again. Letters are CP1251 bytes throughout, turned into UTF-8 only for display.
 */
#include "history/adaptive_lesson.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "history/run_history.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"
#include "text/cp1251.h"

double LetterProgress::Closeness(const AdaptiveTarget& target) const {
    const int targetCpm = target.cpm;
    const double typed = static_cast<double>(typings) / static_cast<double>(kAdaptiveTypings);
    // Without a positive target any measured speed counts as full, which also avoids dividing by
    // zero; without a measured speed the ratio is 0.
    const double speed = cpm && targetCpm > 0 ? *cpm / targetCpm : (cpm ? 1.0 : 0.0);
    const double right = accuracy / kAdaptiveAccuracy;
    return std::clamp(std::min({typed, speed, right}), 0.0, 1.0);
}

LetterProgress JudgeLetter(unsigned char ch, const KeyTally& tally, const AdaptiveTarget& target) {
    LetterProgress p;
    p.ch = ch;
    p.typings = tally.Typings();
    // A minute has 60000 ms, so a mean of 500 ms is 120 characters a minute. With no mean, or a
    // mean of 0, the speed stays unset and the letter cannot count as reached.
    if (const std::optional<double> ms = tally.MeanHitMs(); ms && *ms > 0) p.cpm = 60000.0 / *ms;
    p.accuracy =
        p.typings == 0 ? 0.0 : static_cast<double>(tally.hits) / static_cast<double>(p.typings);
    p.reached = p.typings >= kAdaptiveTypings && p.cpm && *p.cpm >= target.cpm &&
                p.accuracy >= kAdaptiveAccuracy;
    return p;
}

// Opens at most one letter a call, and none past the end of the order. Wordless letters are
// excused, but at least one must be reached; otherwise an all-wordless set would open the next
// letter with nothing learned.
int NextUnlockedCount(int unlocked, const std::vector<LetterProgress>& letters,
                      std::size_t orderSize) {
    const bool anyReached = std::any_of(letters.begin(), letters.end(),
                                        [](const LetterProgress& p) { return p.reached; });
    const bool allReached =
        anyReached && std::all_of(letters.begin(), letters.end(),
                                  [](const LetterProgress& p) { return p.reached || p.wordless; });
    if (allReached && static_cast<std::size_t>(unlocked) < orderSize) return unlocked + 1;
    return unlocked;
}

std::string MakeAdaptiveLesson(const std::vector<LetterProgress>& letters,
                               const AdaptiveTarget& target, const DrillWords& words,
                               std::size_t length) {
    std::vector<WeakKey> shares;
    std::set<unsigned char> allowed;
    for (const LetterProgress& p : letters) {
        allowed.insert(p.ch);
        // A letter at the target keeps a share; one behind gets three times as much and more
        // the further it is behind, so a letter that falls back is seen most.
        const double behind = 1.0 - p.Closeness(target);
        // A reached letter weighs 1, one at closeness 0.5 weighs 3 + 4 × 0.5 = 5, and one at
        // closeness 0 weighs 7.
        shares.push_back({p.ch, p.reached ? 1.0 : 3.0 + 4.0 * behind});
    }
    return MakeDrill(shares, allowed, words, length);
}

AdaptiveState PlanAdaptive(const RunHistory& history, const std::string& profileKey,
                           const Course& course, int stored, const AdaptiveTarget& target) {
    AdaptiveState state;
    state.layout = course.TypedOn();
    state.target = target;
    state.order = CourseLetterOrder(course);
    const int size = static_cast<int>(state.order.size());
    // The stored count is raised to the starting number and then cut to the course's letters, so a
    // short course or an outdated count cannot index past the order.
    state.unlocked = std::clamp(std::max(stored, kAdaptiveFirstLetters), 0, size);
    // The unlocked letters and the next one, read at once.
    std::vector<unsigned char> chars(state.order.begin(),
                                     state.order.begin() + std::min(state.unlocked + 1, size));
    const std::vector<KeyStats> stats =
        history.RecentKeyStatistics(profileKey, state.layout, chars, kAdaptiveTypings);
    std::vector<LetterProgress> progress;
    for (const KeyStats& s : stats) progress.push_back(JudgeLetter(s.ch, s.tally, target));
    std::optional<LetterProgress> nextOne;
    // The next letter was asked for last, so it is the last entry here. It is set aside because
    // its figures must not decide its own unlocking. With every letter open there is none.
    if (static_cast<int>(progress.size()) > state.unlocked) {
        nextOne = progress.back();
        progress.pop_back();
    }

    DrillWords words;
    words.common = CommonWords(state.layout);
    CourseVocabulary vocabulary = CourseWords(course, course.LessonCount());
    words.course = std::move(vocabulary.words);
    words.groups = std::move(vocabulary.groups);
    // The letters no lesson of these letters can hold are marked (they hold none back), and
    // the lesson is made again when a letter unlocks.
    state.text = MakeAdaptiveLesson(progress, target, words);
    // Works on the current text and letters, so it has to run again whenever either changes.
    auto markWordless = [&] {
        for (LetterProgress& p : progress) {
            p.wordless = state.text.find(static_cast<char>(p.ch)) == std::string::npos;
        }
    };
    markWordless();
    if (nextOne) {
        const int now = NextUnlockedCount(state.unlocked, progress, state.order.size());
        if (now > state.unlocked) {
            state.newlyUnlocked = nextOne->ch;
            state.unlocked = now;
            // The new letter joins before the text is remade, so this very lesson already allows
            // it.
            progress.push_back(*nextOne);
            state.text = MakeAdaptiveLesson(progress, target, words);
            markWordless();
        }
    }
    state.letters = std::move(progress);
    // Read after any unlocking, so the index points at the first letter still closed.
    if (state.unlocked < size) {
        state.next =
            static_cast<unsigned char>(state.order[static_cast<std::size_t>(state.unlocked)]);
    }
    return state;
}

std::string AdaptiveCaption(const AdaptiveState& state) {
    std::string caption = "адаптивный урок: " + Cp1251ToUtf8(state.UnlockedLetters());
    if (state.next != 0) {
        caption += ", дальше: " + Cp1251ToUtf8(std::string(1, static_cast<char>(state.next)));
    }
    return caption;
}

// Speed and accuracy are rounded down, so a letter just short of a target is not shown as meeting
// it: 119.9 prints as 119.
std::string AdaptiveFiguresText(const AdaptiveState& state) {
    std::string text;
    auto line = [&](const LetterProgress& p, const char* note) {
        text += Cp1251ToUtf8(std::string(1, static_cast<char>(p.ch))) + " ";
        text += p.cpm ? std::to_string(static_cast<long>(std::floor(*p.cpm))) : std::string("—");
        text += " зн/мин, " + std::to_string(static_cast<long>(std::floor(p.accuracy * 100))) +
                " %, нажатий " + std::to_string(p.typings) + note + "\n";
    };
    for (const LetterProgress& p : state.letters) {
        // Reached is tested first, so a letter that is both reached and wordless is shown as
        // learned.
        line(p, p.reached ? " — освоена" : p.wordless ? " — пока нет слов с ней" : "");
    }
    if (state.next != 0) {
        text += "дальше: " + Cp1251ToUtf8(std::string(1, static_cast<char>(state.next))) + "\n";
    }
    return text;
}
