#include "practice/adaptive_lesson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "history/run_history.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"
#include "practice/adaptive_text.h"
#include "practice/number_practice.h"
#include "text/cp1251.h"
#include "text/ui_text.h"

namespace {

// A letter is behind only when its figures would seldom come from one at the target: a
// one-sided bound at about 90 % confidence. Thirty typings tell little (one miss in 30 is
// 3.3 %, and a learner at 1.5 % misses shows two in 30 on one letter of every dozen), so the
// bound, not the bare share, decides.
constexpr double kConfidenceZ = 1.28;
// The tally keeps sums, not single keystrokes: the bound on a letter's mean time takes the
// times of one key to spread about their mean by about half of it, as a learner's do.
constexpr double kTimeSpread = 0.5;

// The Wilson score bound below a share of `count` in `total`.
double LowerShareBound(std::uint64_t count, std::uint64_t total) {
    if (total == 0) return 0;
    const double n = static_cast<double>(total);
    const double p = static_cast<double>(count) / n;
    const double z2 = kConfidenceZ * kConfidenceZ;
    const double centre = p + z2 / (2 * n);
    const double spread = kConfidenceZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return std::max(0.0, (centre - spread) / (1 + z2 / n));
}

// The speed a letter may well have, given its mean over `timed` hits: the bound above it.
double UpperCpmBound(double cpm, std::uint64_t timed) {
    const double slack = kConfidenceZ * kTimeSpread / std::sqrt(static_cast<double>(timed));
    return slack >= 1 ? std::numeric_limits<double>::infinity() : cpm / (1 - slack);
}

// Why the letter holds the next one back, kNone when it does not.
HoldReason Behind(const LetterProgress& p, const AdaptiveTarget& target) {
    if (p.typings < kAdaptiveTypings) return HoldReason::kFewTypings;
    // A single miss never decides, whatever the allowance.
    if (p.misses >= 2 && LowerShareBound(p.misses, p.typings) > target.errorPercent / 100.0) {
        return HoldReason::kMisses;
    }
    if (!p.cpm || UpperCpmBound(*p.cpm, p.tally.timedHits) < target.cpm) return HoldReason::kSlow;
    return HoldReason::kNone;
}

}  // namespace

std::uint64_t AdaptiveTarget::AllowedMisses(std::uint64_t typings) const {
    const auto share = static_cast<std::uint64_t>(
        std::floor(static_cast<double>(typings) * errorPercent / 100.0 + 1e-9));
    return std::max<std::uint64_t>(1, share);
}

double LetterProgress::Closeness(const AdaptiveTarget& target) const {
    const double typed = static_cast<double>(typings) / static_cast<double>(kAdaptiveTypings);
    const double speed = cpm && target.cpm > 0 ? *cpm / target.cpm : (cpm ? 1.0 : 0.0);
    const auto allowed = static_cast<double>(target.AllowedMisses(typings));
    const double right = misses == 0 ? 1.0 : allowed / static_cast<double>(misses);
    return std::clamp(std::min({typed, speed, right}), 0.0, 1.0);
}

LetterProgress JudgeLetter(unsigned char ch, const KeyTally& tally, const AdaptiveTarget& target) {
    LetterProgress p;
    p.ch = ch;
    p.tally = tally;
    p.typings = tally.Typings();
    p.misses = tally.misses;
    if (const std::optional<double> ms = tally.MeanHitMs(); ms && *ms > 0) p.cpm = 60000.0 / *ms;
    p.accuracy =
        p.typings == 0 ? 0.0 : static_cast<double>(tally.hits) / static_cast<double>(p.typings);
    p.reason = Behind(p, target);
    p.holds = p.reason != HoldReason::kNone;
    p.reached = !p.holds && *p.cpm >= target.cpm && p.misses <= target.AllowedMisses(p.typings);
    return p;
}

KeyTally TrainedTally(const std::vector<LetterProgress>& letters) {
    KeyTally all;
    for (const LetterProgress& p : letters) {
        if (!p.wordless) all += p.tally;
    }
    return all;
}

bool AtTarget(const KeyTally& all, const AdaptiveTarget& target) {
    const std::optional<double> ms = all.MeanHitMs();
    return ms && *ms > 0 && 60000.0 / *ms >= target.cpm &&
           all.misses <= target.AllowedMisses(all.Typings());
}

int NextUnlockedCount(int unlocked, const std::vector<LetterProgress>& letters,
                      const AdaptiveTarget& target, std::size_t orderSize) {
    const bool anyTrained = std::any_of(letters.begin(), letters.end(),
                                        [](const LetterProgress& p) { return !p.wordless; });
    const bool noneHolds =
        std::none_of(letters.begin(), letters.end(),
                     [](const LetterProgress& p) { return p.holds && !p.wordless; });
    if (anyTrained && noneHolds && AtTarget(TrainedTally(letters), target) &&
        static_cast<std::size_t>(unlocked) < orderSize) {
        return unlocked + 1;
    }
    return unlocked;
}

std::string MakeAdaptiveLesson(const std::vector<LetterProgress>& letters,
                               const AdaptiveTarget& target, const DrillWords& words,
                               std::uint64_t seed, std::size_t length) {
    std::vector<LetterShare> shares;
    std::set<unsigned char> allowed;
    for (const LetterProgress& p : letters) {
        allowed.insert(p.ch);
        // A letter at the target keeps a share, one on its way twice that; one holding the next
        // back three times as much and more the further it is behind, so a letter that falls
        // back is seen most.
        const double behind = 1.0 - p.Closeness(target);
        const double weight = p.reached ? 1.0 : p.holds ? 3.0 + 4.0 * behind : 2.0;
        // A letter holding the next back comes often enough for one lesson to judge it
        // afresh; another as often as it lacks typings to be judged.
        const std::uint64_t wanted =
            p.holds ? kAdaptiveTypings : kAdaptiveTypings - std::min(p.typings, kAdaptiveTypings);
        shares.push_back({p.ch, weight, static_cast<std::size_t>(wanted)});
    }
    return AdaptiveText(shares, Candidates(allowed, words), seed, length);
}

std::string AdaptiveCourseId(const Course& course, Layout typedOn) {
    if (typedOn == course.TypedOn()) return course.Id();
    return course.Id() + "-" + DataOf(typedOn).id;
}

AdaptiveState PlanAdaptive(const RunQueries& history, const std::string& profileKey,
                           const Course& course, int stored, const AdaptiveTarget& target,
                           std::optional<Layout> typedOn) {
    AdaptiveState state;
    state.layout = typedOn.value_or(course.TypedOn());
    state.target = target;
    state.order = state.layout == course.TypedOn() ? CourseLetterOrder(course)
                                                   : LayoutLetterOrder(state.layout);
    const int size = static_cast<int>(state.order.size());
    state.unlocked = std::clamp(std::max(stored, kAdaptiveFirstLetters), 0, size);
    // The unlocked letters and the next one, read at once.
    std::vector<unsigned char> chars(state.order.begin(),
                                     state.order.begin() + std::min(state.unlocked + 1, size));
    const std::vector<KeyStats> stats =
        history.RecentKeyStatistics(profileKey, state.layout, chars, kAdaptiveTypings);
    std::vector<LetterProgress> progress;
    for (const KeyStats& s : stats) progress.push_back(JudgeLetter(s.ch, s.tally, target));
    std::optional<LetterProgress> nextOne;
    if (static_cast<int>(progress.size()) > state.unlocked) {
        nextOne = progress.back();
        progress.pop_back();
    }

    DrillWords words;
    words.common = CommonWords(state.layout);
    CourseVocabulary vocabulary = CourseWords(course, course.LessonCount());
    words.course = std::move(vocabulary.words);
    words.groups = std::move(vocabulary.groups);
    // Each run recorded gives the next lesson another draw of words, the same for the program
    // and for --print-lesson.
    const auto seed =
        static_cast<std::uint64_t>(history
                                       .Totals(profileKey, std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max(), 0)
                                       .runs);
    state.text = MakeAdaptiveLesson(progress, target, words, seed);
    // The letters no lesson of these letters can hold are marked (they hold none back), and
    // the lesson is made again when a letter unlocks.
    auto markWordless = [&] {
        for (LetterProgress& p : progress) {
            p.wordless = state.text.find(static_cast<char>(p.ch)) == std::string::npos;
        }
    };
    markWordless();
    if (nextOne) {
        const int now = NextUnlockedCount(state.unlocked, progress, target, state.order.size());
        if (now > state.unlocked) {
            state.newlyUnlocked = nextOne->ch;
            state.unlocked = now;
            progress.push_back(*nextOne);
            state.text = MakeAdaptiveLesson(progress, target, words, seed);
            markWordless();
        }
    }
    if (state.unlocked == size && size > 0 && AtTarget(TrainedTally(progress), target) &&
        seed % 3 != 0) {
        const bool digits = seed % 3 == 1;
        std::string beyond =
            digits ? MakeDigitLesson(state.layout, seed) : MakeSignLesson(state.layout, seed);
        if (!beyond.empty()) {
            state.text = std::move(beyond);
            state.beyond = digits ? AdaptiveState::Beyond::kDigits : AdaptiveState::Beyond::kSigns;
        }
    }
    state.letters = std::move(progress);
    if (state.unlocked < size) {
        state.next =
            static_cast<unsigned char>(state.order[static_cast<std::size_t>(state.unlocked)]);
    }
    return state;
}

std::string AdaptiveCaption(const AdaptiveState& state) {
    std::string caption =
        Tr("Adaptive", "адаптивный урок: ") + Cp1251ToUtf8(state.UnlockedLetters());
    if (state.next != 0) {
        caption += Tr("Adaptive", ", дальше: ") +
                   Cp1251ToUtf8(std::string(1, static_cast<char>(state.next)));
    }
    return caption;
}

std::string AdaptiveFiguresText(const AdaptiveState& state) {
    std::string text;
    auto line = [&](const LetterProgress& p, const std::string& note) {
        text += Cp1251ToUtf8(std::string(1, static_cast<char>(p.ch))) + " ";
        text += p.cpm ? std::to_string(static_cast<long>(std::floor(*p.cpm))) : std::string("—");
        text += Arg(Arg(Tr("Adaptive", " зн/мин, %1 %, нажатий %2"),
                        std::to_string(static_cast<long>(std::floor(p.accuracy * 100)))),
                    std::to_string(p.typings)) +
                note + "\n";
    };
    for (const LetterProgress& p : state.letters) {
        line(p, p.wordless  ? Tr("Adaptive", " — пока нет слов с ней")
                : p.reached ? Tr("Adaptive", " — освоена")
                : p.holds   ? Tr("Adaptive", " — держит следующую")
                            : std::string());
    }
    if (state.next != 0) {
        text += Tr("Adaptive", "дальше: ") +
                Cp1251ToUtf8(std::string(1, static_cast<char>(state.next))) + "\n";
    }
    return text;
}

namespace {

std::string Utf8Letter(unsigned char ch) {
    return Cp1251ToUtf8(std::string(1, static_cast<char>(ch)));
}

std::string Whole(double value) { return std::to_string(static_cast<long>(std::floor(value))); }

// Why the letter holds the next one back: "ж: 3 ошибки из 30".
std::string HoldText(const LetterProgress& p, const AdaptiveTarget& target) {
    std::string text = Utf8Letter(p.ch) + ": ";
    switch (p.reason) {
        case HoldReason::kFewTypings:
            return text +
                   Arg(Arg(Arg(Tr("Adaptive", "набрана %1 %2 из %3"), std::to_string(p.typings)),
                           PluralForm(static_cast<std::int64_t>(p.typings),
                                      Tr("Plural", "раз|раза|раз"))),
                       std::to_string(kAdaptiveTypings));
        case HoldReason::kMisses:
            return text + Arg(Arg(Arg(Tr("Adaptive", "%1 %2 из %3"), std::to_string(p.misses)),
                                  PluralForm(static_cast<std::int64_t>(p.misses),
                                             Tr("Plural", "ошибка|ошибки|ошибок"))),
                              std::to_string(p.typings));
        case HoldReason::kSlow:
            if (!p.cpm) return text + Tr("Adaptive", "скорость ещё не измерена");
            return text + Arg(Arg(Tr("Adaptive", "%1 зн/мин при нужных %2"), Whole(*p.cpm)),
                              std::to_string(target.cpm));
        case HoldReason::kNone:
            break;
    }
    return text;
}

}  // namespace

std::string AdaptiveWaitText(const AdaptiveState& state) {
    if (state.newlyUnlocked != 0) {
        return Arg(Tr("Adaptive", "Открыта новая буква: %1."), Utf8Letter(state.newlyUnlocked));
    }
    if (state.next == 0) return Tr("Adaptive", "Открыты все буквы курса.");
    std::vector<std::string> reasons;
    for (const LetterProgress& p : state.letters) {
        if (p.holds && !p.wordless) reasons.push_back(HoldText(p, state.target));
    }
    const std::string letter = Utf8Letter(state.next);
    auto joined = [&] {
        std::string text;
        for (const std::string& r : reasons) text += (text.empty() ? "" : "; ") + r;
        return text;
    };
    if (!reasons.empty()) {
        return Arg(Arg(reasons.size() == 1 ? Tr("Adaptive", "Следующую букву «%1» держит: %2.")
                                           : Tr("Adaptive", "Следующую букву «%1» держат: %2."),
                       letter),
                   joined());
    }
    // None behind alone: the learner over all the letters.
    const KeyTally all = TrainedTally(state.letters);
    const std::optional<double> ms = all.MeanHitMs();
    const bool slow = ms && *ms > 0 && 60000.0 / *ms < state.target.cpm;
    const std::uint64_t allowed = state.target.AllowedMisses(all.Typings());
    const bool missed = all.misses > allowed;
    const std::string speed =
        slow ? Arg(Arg(Tr("Adaptive", "скорость: %1 зн/мин при нужных %2"), Whole(60000.0 / *ms)),
                   std::to_string(state.target.cpm))
             : "";
    const std::string misses =
        missed ? Arg(Arg(Arg(Tr("Adaptive", "ошибки: %1 из %2 при допустимых %3"),
                             std::to_string(all.misses)),
                         std::to_string(all.Typings())),
                     std::to_string(allowed))
               : "";
    if (slow && missed) {
        return Arg(Arg(Arg(Tr("Adaptive", "Следующую букву «%1» держат %2 и %3."), letter), speed),
                   misses);
    }
    if (slow) return Arg(Arg(Tr("Adaptive", "Следующую букву «%1» держит %2."), letter), speed);
    if (missed) return Arg(Arg(Tr("Adaptive", "Следующую букву «%1» держат %2."), letter), misses);
    return {};
}
