// Adaptive lessons: when a letter unlocks, and the lessons made of the unlocked letters.
#include "history/adaptive_lesson.h"

#include <gtest/gtest.h>

#include <sstream>

#include "history/sqlite_run_history.h"
#include "history_builders.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"

namespace {

// 120 cpm (500 ms a hit), 3 % errors allowed.
const AdaptiveTarget kTarget{120, 3};

// A letter's last typings: `typings` of them, `misses` wrong, each hit after `ms`.
KeyTally Tally(std::uint64_t typings, std::uint64_t misses, std::uint64_t ms) {
    return {typings - misses, misses, ms * (typings - misses), typings - misses};
}

TEST(AdaptiveUnlock, ANewLetterComesWhenEveryUnlockedLetterIsAtSpeedAndAccuracy) {
    // Target 120 cpm = 500 ms a hit; 97 % of 30 typings leaves no miss, of 100 three.
    struct Case {
        const char* what;
        std::vector<KeyTally> letters;
        int expected;  // unlocked after, from 6
    };
    const KeyTally good = Tally(30, 0, 500);
    const Case cases[] = {
        {"all at the target", {good, good, good, good, good, good}, 7},
        {"all faster and fewer misses than allowed",
         {Tally(100, 3, 400), good, good, good, good, good},
         7},
        {"one a millisecond slow", {good, good, good, Tally(30, 0, 501), good, good}, 6},
        {"one missed once in 30", {good, good, good, good, good, Tally(30, 1, 300)}, 6},
        {"one missed four times in 100", {Tally(100, 4, 300), good, good, good, good, good}, 6},
        {"one typed 29 times only", {good, good, Tally(29, 0, 300), good, good, good}, 6},
        {"one never typed", {good, good, good, good, good, Tally(0, 0, 0)}, 6},
        {"one typed right but never timed", {good, {30, 0, 0, 0}, good, good, good, good}, 6},
    };
    for (const Case& c : cases) {
        std::vector<LetterProgress> letters;
        unsigned char ch = 'a';
        for (const KeyTally& t : c.letters) letters.push_back(JudgeLetter(ch++, t, kTarget));
        EXPECT_EQ(NextUnlockedCount(6, letters, 26), c.expected) << c.what;
    }
    // A letter no word of the unlocked letters holds cannot be trained: it holds none back,
    // though letters that are all wordless unlock nothing.
    std::vector<LetterProgress> letters(5, JudgeLetter('a', good, kTarget));
    letters.push_back(JudgeLetter('j', {}, kTarget));
    EXPECT_EQ(NextUnlockedCount(6, letters, 26), 6);
    letters.back().wordless = true;
    EXPECT_EQ(NextUnlockedCount(6, letters, 26), 7);
    std::vector<LetterProgress> none(6, JudgeLetter('a', {}, kTarget));
    for (LetterProgress& p : none) p.wordless = true;
    EXPECT_EQ(NextUnlockedCount(6, none, 26), 6);
    // The last letter of the order unlocks nothing more.
    std::vector<LetterProgress> all(26, JudgeLetter('a', good, kTarget));
    EXPECT_EQ(NextUnlockedCount(26, all, 26), 26);
}

TEST(AdaptiveUnlock, CountsTheFiguresOfTheNewestTypingsOnly) {
    SqliteRunHistory history{":memory:"};
    const std::string p = "Ivan.";
    // Long ago slow and wrong on "s"; lately fast and clean.
    history.Record(DrillRun(p, 1000), Typing("ssssssssss", 2000, {1, 2, 3}));
    history.Record(DrillRun(p, 2000), Typing(std::string(20, 's'), 300));
    history.Record(DrillRun(p, 3000), Typing(std::string(20, 's'), 300));
    // Half of a slow run: its share of the time.
    const auto slow = history.RecentKeyStatistics(p, Layout::kRussian, {'s'}, 45);
    EXPECT_EQ(slow[0].tally.Typings(), 45u);
    EXPECT_GT(slow[0].tally.misses, 0u);
    const auto stats = history.RecentKeyStatistics(p, Layout::kRussian, {'s', 'q'}, 30);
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
    words.common = CommonWords(Layout::kEnglishUS);
    const std::string text = MakeAdaptiveLesson(letters, kTarget, words);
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
        EXPECT_FALSE(IsUnfit(w)) << w;
        EXPECT_NE(std::find(words.common.begin(), words.common.end(), w), words.common.end()) << w;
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
    run.layout = Layout::kEnglishUS;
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
