// Adaptive lessons: when a letter unlocks, and the lessons made of the unlocked letters.
#include "practice/adaptive_lesson.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "fakes/courses.h"
#include "fakes/layouts.h"
#include "history/history_builders.h"
#include "history/run_collector.h"
#include "history/sqlite_run_history.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"
#include "practice/adaptive_text.h"

namespace {

// 120 cpm (500 ms a hit), 3 % errors allowed.
const AdaptiveTarget kTarget{120, 3};

// A letter's last typings: `typings` of them, `misses` wrong, each hit after `ms`.
KeyTally Tally(std::uint64_t typings, std::uint64_t misses, std::uint64_t ms) {
    return {typings - misses, misses, ms * (typings - misses), typings - misses};
}

TEST(AdaptiveUnlock, ANewLetterComesAtTheTargetOverAllLettersWithNoneClearlyBehind) {
    // Target 120 cpm = 500 ms a hit, 3 % misses: 5 in 180 typings, one always.
    struct Case {
        const char* what;
        std::vector<KeyTally> letters;
        int expected;                               // unlocked after, from 6
        HoldReason firstHolds = HoldReason::kNone;  // of the letter that differs, when it holds
    };
    const KeyTally good = Tally(30, 0, 500);
    const KeyTally fast = Tally(30, 0, 450);
    const Case cases[] = {
        {"all at the target", {good, good, good, good, good, good}, 7},
        {"all faster, one with 3 misses in 100",
         {Tally(100, 3, 400), good, good, good, good, good},
         7},
        {"one missed once in 30", {Tally(30, 1, 300), good, good, good, good, good}, 7},
        {"one missed twice in 30", {Tally(30, 2, 300), good, good, good, good, good}, 7},
        {"half missed once in 30: 1.7 % over all",
         {Tally(30, 1, 500), good, Tally(30, 1, 500), good, Tally(30, 1, 500), good},
         7},
        {"one 107 cpm, the rest 133 cpm", {Tally(30, 0, 560), fast, fast, fast, fast, fast}, 7},
        {"each missed once in 30: 3.3 % over all", std::vector<KeyTally>(6, Tally(30, 1, 500)), 6},
        {"one a millisecond slow: over all below the speed",
         {Tally(30, 0, 501), good, good, good, good, good},
         6},
        {"one missed 3 times in 30",
         {Tally(30, 3, 300), good, good, good, good, good},
         6,
         HoldReason::kMisses},
        {"one missed 6 times in 100",
         {Tally(100, 6, 300), good, good, good, good, good},
         6,
         HoldReason::kMisses},
        {"one at 80 cpm, the rest 150 cpm",
         {Tally(30, 0, 750), Tally(30, 0, 400), Tally(30, 0, 400), Tally(30, 0, 400),
          Tally(30, 0, 400), Tally(30, 0, 400)},
         6,
         HoldReason::kSlow},
        {"one typed 29 times only",
         {Tally(29, 0, 300), good, good, good, good, good},
         6,
         HoldReason::kFewTypings},
        {"one never typed",
         {Tally(0, 0, 0), good, good, good, good, good},
         6,
         HoldReason::kFewTypings},
        {"one typed right but never timed",
         {{30, 0, 0, 0}, good, good, good, good, good},
         6,
         HoldReason::kSlow},
    };
    for (const Case& c : cases) {
        std::vector<LetterProgress> letters;
        unsigned char ch = 'a';
        for (const KeyTally& t : c.letters) letters.push_back(JudgeLetter(ch++, t, kTarget));
        EXPECT_EQ(NextUnlockedCount(6, letters, kTarget, 26), c.expected) << c.what;
        EXPECT_EQ(letters[0].reason, c.firstHolds) << c.what;
        EXPECT_EQ(letters[0].holds, c.firstHolds != HoldReason::kNone) << c.what;
        for (std::size_t i = 1; i < letters.size(); ++i) EXPECT_FALSE(letters[i].holds) << c.what;
    }
    // Green only at the target: one miss in 30 is forgiven, two are not.
    EXPECT_TRUE(JudgeLetter('a', Tally(30, 1, 500), kTarget).reached);
    EXPECT_FALSE(JudgeLetter('a', Tally(30, 2, 300), kTarget).reached);
    EXPECT_FALSE(JudgeLetter('a', Tally(30, 0, 510), kTarget).reached);
    EXPECT_TRUE(JudgeLetter('a', Tally(30, 6, 500), {120, 20}).reached);
    // A letter no word of the unlocked letters holds cannot be trained: it holds none back,
    // though letters that are all wordless unlock nothing.
    std::vector<LetterProgress> letters(5, JudgeLetter('a', good, kTarget));
    letters.push_back(JudgeLetter('j', {}, kTarget));
    EXPECT_EQ(NextUnlockedCount(6, letters, kTarget, 26), 6);
    letters.back().wordless = true;
    EXPECT_EQ(NextUnlockedCount(6, letters, kTarget, 26), 7);
    std::vector<LetterProgress> none(6, JudgeLetter('a', {}, kTarget));
    for (LetterProgress& p : none) p.wordless = true;
    EXPECT_EQ(NextUnlockedCount(6, none, kTarget, 26), 6);
    // The last letter of the order unlocks nothing more.
    std::vector<LetterProgress> all(26, JudgeLetter('a', good, kTarget));
    EXPECT_EQ(NextUnlockedCount(26, all, kTarget, 26), 26);
}

// Three lessons of 400 keystrokes on the first ten letters of the Russian course, each letter
// about as often as another, typed `ms` a key (`slowMs` for the letter `slow`), with a wrong
// key about every `missEvery`-th keystroke (none for 0), on letter after letter in turn.
void TypeLessons(RunHistory& history, const std::string& profile, const std::string& letters,
                 std::uint32_t ms, std::size_t missEvery, char slow, std::uint32_t slowMs) {
    std::size_t missed = 0;
    for (std::int64_t lesson = 1; lesson <= 3; ++lesson) {
        RunCollector collector;
        for (std::size_t i = 0; i < 400; ++i) {
            const std::size_t at = (lesson - 1) * 400 + i;
            const char c = letters[(i + i / 11) % letters.size()];
            const auto ch = static_cast<unsigned char>(c);
            if (missEvery != 0 && at >= missed * missEvery + missEvery / 2 &&
                c == letters[missed % letters.size()]) {
                collector.Miss(ch, '#');
                ++missed;
            }
            collector.Hit(ch, c == slow ? slowMs : ms);
        }
        history.Record(DrillRun(profile, 1000 * lesson), collector.Figures());
    }
}

TEST(AdaptiveUnlock, AnAccurateLearnerMovesOnAndALetterClearlyBehindHoldsTheNextBack) {
    const Course& course = RussianCourse();
    const std::string order = CourseLetterOrder(course);
    const std::string ten = order.substr(0, 10);
    const char zh = ten[4];  // ж
    // Required 100 cpm (600 ms a key), 3 % errors allowed.
    const AdaptiveTarget target{100, 3};
    struct Learner {
        const char* what;
        std::uint32_t ms;
        std::size_t missEvery;
        char slow;
        std::uint32_t slowMs;
        bool movesOn;
        std::string holding;  // the letters that hold the next one back; "*": three or more
    };
    const Learner learners[] = {
        {"accurate: 120 cpm, 99 % right", 500, 100, 0, 0, true, ""},
        {"accurate: 120 cpm, 98.3 % right", 500, 60, 0, 0, true, ""},
        {"accurate: 120 cpm, no miss", 500, 0, 0, 0, true, ""},
        {"careless and fast: 150 cpm, 90 % right", 400, 10, 0, 0, false, "*"},
        {"slow on zh alone: 40 cpm on it", 500, 100, zh, 1500, false, std::string(1, zh)},
        {"a little slow everywhere: 92 cpm", 650, 100, 0, 0, false, ""},
        {"a little careless everywhere: 95 % right", 500, 20, 0, 0, false, ""},
    };
    std::ptrdiff_t zhAtTarget = 0;
    for (const Learner& l : learners) {
        SqliteRunHistory history{":memory:"};
        TypeLessons(history, "Ivan.", ten, l.ms, l.missEvery, l.slow, l.slowMs);
        const AdaptiveState state = PlanAdaptive(history, "Ivan.", course, 10, target);
        EXPECT_EQ(state.unlocked, l.movesOn ? 11 : 10) << l.what;
        std::string holding;
        for (const LetterProgress& p : state.letters) {
            if (p.holds) holding += static_cast<char>(p.ch);
        }
        if (l.holding == "*") {
            EXPECT_GE(holding.size(), 3u) << l.what;
        } else if (!l.movesOn) {
            EXPECT_EQ(holding, l.holding) << l.what;
        }
        // The letter behind gets a larger share of the next lesson than it gets at the target.
        const auto count = [&](char c) {
            return std::count(state.text.begin(), state.text.end(), c);
        };
        if (&l == &learners[0]) {
            zhAtTarget = count(zh);
        } else if (l.slow != 0) {
            EXPECT_GT(count(zh), zhAtTarget * 3 / 2) << l.what << " " << state.text;
        }
    }
}

// The state of six letters a..f (f the newest) with these tallies, "g" to come.
AdaptiveState StateOf(const std::vector<KeyTally>& tallies, const AdaptiveTarget& target) {
    AdaptiveState state;
    state.order = "abcdefgh";
    state.unlocked = 6;
    state.next = 'g';
    state.target = target;
    unsigned char ch = 'a';
    for (const KeyTally& t : tallies) state.letters.push_back(JudgeLetter(ch++, t, target));
    return state;
}

TEST(AdaptiveUnlock, TheLineSaysWhichLetterHoldsTheNextBackAndWhy) {
    const KeyTally good = Tally(30, 0, 500);
    struct Case {
        const char* what;
        std::vector<KeyTally> letters;
        AdaptiveTarget target;
        std::string line;
    };
    const Case cases[] = {
        {"by misses",
         {good, Tally(30, 3, 300), good, good, good, good},
         kTarget,
         "Следующую букву «g» держит: b: 3 ошибки из 30."},
        {"two misses where 1 % is allowed",
         {good, good, good, good, Tally(30, 2, 300), good},
         {120, 1},
         "Следующую букву «g» держит: e: 2 ошибки из 30."},
        {"by time",
         {good, good, Tally(30, 0, 750), good, good, good},
         kTarget,
         "Следующую букву «g» держит: c: 80 зн/мин при нужных 120."},
        {"two of them",
         {Tally(30, 5, 500), good, good, good, good, Tally(12, 0, 500)},
         kTarget,
         "Следующую букву «g» держат: a: 5 ошибок из 30; f: набрана 12 раз из 30."},
        {"never timed",
         {good, good, good, {30, 0, 0, 0}, good, good},
         kTarget,
         "Следующую букву «g» держит: d: скорость ещё не измерена."},
        {"a hair slow over all", std::vector<KeyTally>(6, Tally(30, 0, 505)), kTarget,
         "Следующую букву «g» держит скорость: 118 зн/мин при нужных 120."},
        {"a miss too many over all", std::vector<KeyTally>(6, Tally(30, 1, 500)), kTarget,
         "Следующую букву «g» держат ошибки: 6 из 180 при допустимых 5."},
        {"both over all", std::vector<KeyTally>(6, Tally(30, 1, 505)), kTarget,
         "Следующую букву «g» держат скорость: 118 зн/мин при нужных 120 и ошибки: 6 из 180 "
         "при допустимых 5."},
        {"nothing holds it", std::vector<KeyTally>(6, good), kTarget, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdaptiveWaitText(StateOf(c.letters, c.target)), c.line) << c.what;
    }
    AdaptiveState opened = StateOf(std::vector<KeyTally>(6, good), kTarget);
    opened.newlyUnlocked = 'f';
    EXPECT_EQ(AdaptiveWaitText(opened), "Открыта новая буква: f.");
    opened.newlyUnlocked = 0;
    opened.next = 0;
    EXPECT_EQ(AdaptiveWaitText(opened), "Открыты все буквы курса.");
    // The figures name the letter that holds the next back.
    EXPECT_NE(AdaptiveFiguresText(StateOf(cases[0].letters, kTarget))
                  .find("b 200 зн/мин, 90 %, нажатий 30 — держит следующую\n"),
              std::string::npos);
}

TEST(AdaptiveUnlock, CountsTheFiguresOfTheNewestTypingsOnly) {
    SqliteRunHistory history{":memory:"};
    const std::string p = "Ivan.";
    // Long ago slow and wrong on "s"; lately fast and clean.
    history.Record(DrillRun(p, 1000), Typing("ssssssssss", 2000, {1, 2, 3}));
    history.Record(DrillRun(p, 2000), Typing(std::string(20, 's'), 300));
    history.Record(DrillRun(p, 3000), Typing(std::string(20, 's'), 300));
    // Half of a slow run: its share of the time.
    const auto slow = history.RecentKeyStatistics(p, RuLayout(), {'s'}, 45);
    EXPECT_EQ(slow[0].tally.Typings(), 45u);
    EXPECT_GT(slow[0].tally.misses, 0u);
    const auto stats = history.RecentKeyStatistics(p, RuLayout(), {'s', 'q'}, 30);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].ch, 's');
    // The newest run whole and half of the one before it (a run's first hit is not timed).
    EXPECT_EQ(stats[0].tally, (KeyTally{30, 0, 8550, 29}));
    EXPECT_EQ(stats[1].tally.Typings(), 0u);
}

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(AdaptiveLesson, CommonWordsOfTheUnlockedLettersOnlyMostOfTheLetterBehind) {
    const std::string order = CourseLetterOrder(EnglishCourse());
    ASSERT_GE(order.size(), 26u);
    // Twelve letters unlocked, all at the target but one.
    const std::string unlocked = order.substr(0, 12);
    const unsigned char behind = static_cast<unsigned char>(unlocked[8]);
    std::vector<LetterProgress> letters;
    for (const char c : unlocked) {
        const auto ch = static_cast<unsigned char>(c);
        letters.push_back(
            JudgeLetter(ch, ch == behind ? Tally(30, 3, 900) : Tally(30, 0, 300), kTarget));
    }
    DrillWords words;
    words.common = CommonWords(UsLayout());
    const std::string text = MakeAdaptiveLesson(letters, kTarget, words, 1);
    EXPECT_GE(text.size(), 300u);
    EXPECT_LE(text.size(), 460u);
    std::size_t behindCount = 0, most = 0;
    for (const char c : unlocked) {
        const auto n = static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
        if (static_cast<unsigned char>(c) == behind) {
            behindCount = n;
        } else {
            most = std::max(most, n);
        }
    }
    EXPECT_GT(behindCount, most) << text;
    for (const std::string& w : WordsOf(text)) {
        EXPECT_EQ(w.find_first_not_of(unlocked), std::string::npos) << w;
        EXPECT_FALSE(IsKeptOut(w)) << w;
        EXPECT_NE(std::find(words.common.begin(), words.common.end(), w), words.common.end()) << w;
    }
}

// The words a lesson may be made of on a course: its common words and its own.
DrillWords CourseDrillWords(const Course& course) {
    DrillWords words;
    words.common = CommonWords(course.TypedOn());
    CourseVocabulary vocabulary = CourseWords(course, course.LessonCount());
    words.course = std::move(vocabulary.words);
    words.groups = std::move(vocabulary.groups);
    return words;
}

// Lessons of every number of letters of both courses, all at the target but the newest, two
// lessons in a row for each.
TEST(AdaptiveLesson, ManyDifferentWordsNoneOftenGroupsOnlyWhileFewWordsNoTwoInARowAlike) {
    for (const Course* course : {&RussianCourse(), &EnglishCourse()}) {
        const std::string order = CourseLetterOrder(*course);
        const DrillWords words = CourseDrillWords(*course);
        for (std::size_t n = kAdaptiveFirstLetters; n <= order.size(); ++n) {
            const std::string unlocked = order.substr(0, n);
            std::vector<LetterProgress> letters;
            for (const char c : unlocked) {
                const bool newest = c == unlocked.back();
                letters.push_back(JudgeLetter(static_cast<unsigned char>(c),
                                              newest ? Tally(8, 1, 700) : Tally(30, 0, 400),
                                              kTarget));
            }
            const std::vector<DrillCandidate> candidates =
                Candidates(std::set<unsigned char>(unlocked.begin(), unlocked.end()), words);
            std::map<std::string, int> source;
            for (const DrillCandidate& c : candidates) source[c.word] = c.source;
            const auto real = static_cast<std::size_t>(
                std::count_if(candidates.begin(), candidates.end(),
                              [](const DrillCandidate& c) { return c.source < 2; }));
            const std::string what = course->Id() + " " + std::to_string(n) + " letters";
            std::string before;
            for (const std::uint64_t seed : {41u, 42u}) {
                const std::string text = MakeAdaptiveLesson(letters, kTarget, words, seed);
                const std::vector<std::string> typed = WordsOf(text);
                std::map<std::string, int> times;
                std::size_t groups = 0;
                for (const std::string& w : typed) {
                    ++times[w];
                    EXPECT_FALSE(IsKeptOut(w)) << what << ": " << w;
                    ASSERT_EQ(source.count(w), 1u) << what << ": " << w;
                    if (source[w] == 2) ++groups;
                }
                int most = 0;
                for (const auto& [w, count] : times) most = std::max(most, count);
                EXPECT_GE(text.size(), kAdaptiveLessonLength) << what;
                EXPECT_LE(text.size(), kAdaptiveLessonLength + 20) << what;
                if (real >= kEnoughRealWords) {
                    // Half of the words or more are different though a letter behind wants
                    // its few words.
                    EXPECT_EQ(groups, 0u) << what << ": " << text;
                    EXPECT_LE(most, kAdaptiveMostRepeats) << what << ": " << text;
                    EXPECT_GE(times.size() * 2, std::min(real, typed.size())) << what;
                } else {
                    // Most real words, and letter groups for at most half of the words.
                    std::size_t realTyped = 0;
                    for (const auto& [w, count] : times) realTyped += source[w] < 2 ? 1 : 0;
                    EXPECT_GE(realTyped * 4, real * 3) << what << ": " << text;
                    EXPECT_LE(groups * 2, typed.size()) << what << ": " << text;
                }
                EXPECT_NE(text, before) << what;
                before = text;
            }
        }
    }
}

TEST(AdaptiveLesson, TheStateUnlocksTheNextLetterOnceAndNeverLocksIt) {
    SqliteRunHistory history{":memory:"};
    const std::string p = "Ivan.";
    const Course& course = EnglishCourse();
    const std::string order = CourseLetterOrder(course);
    AdaptiveState start = PlanAdaptive(history, p, course, 0, kTarget);
    EXPECT_EQ(start.unlocked, kAdaptiveFirstLetters);
    EXPECT_EQ(start.next, static_cast<unsigned char>(order[6]));
    EXPECT_EQ(start.newlyUnlocked, 0);
    EXPECT_FALSE(start.text.empty());
    EXPECT_EQ(AdaptiveCaption(start),
              "адаптивный урок: " + order.substr(0, 6) + ", дальше: " + order.substr(6, 1));

    // Every one of the six typed 30 times, clean, at 150 cpm (400 ms).
    RunRecord run = DrillRun(p, 5000);
    run.layout = UsLayout();
    std::string typed;
    for (int i = 0; i < 30; ++i) typed += order.substr(0, 6);
    history.Record(run, Typing(typed, 400));
    const AdaptiveState after = PlanAdaptive(history, p, course, start.unlocked, kTarget);
    EXPECT_EQ(after.unlocked, 7);
    EXPECT_EQ(after.newlyUnlocked, static_cast<unsigned char>(order[6]));
    EXPECT_EQ(after.next, static_cast<unsigned char>(order[7]));
    EXPECT_NE(after.text.find(order[6]), std::string::npos) << after.text;

    // Then badly typed: the stored count holds, and nothing more unlocks.
    run.finishedAt = 6000;
    history.Record(run, Typing(typed, 2000, {0, 1, 2, 3, 4, 5}));
    const AdaptiveState worse = PlanAdaptive(history, p, course, after.unlocked, kTarget);
    EXPECT_EQ(worse.unlocked, 7);
    EXPECT_EQ(worse.newlyUnlocked, 0);
    EXPECT_FALSE(worse.letters.front().reached);
}

}  // namespace
