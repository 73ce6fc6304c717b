// Weak pairs of letters, judged against the learner's median pair, and the drill on them.
#include "practice/weak_pairs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fakes/courses.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"
#include "practice/drill.h"
#include "text/cp1251.h"

namespace {

// Tests how weak pairs are picked and what drill follows from them. Hand-made tallies go straight
// to ChooseWeakPairs and JudgePairs to fix the thresholds, the order and the merging of case; then
// simulated typing is recorded in an in-memory history and PlanDrill must find the one slow pair
// and build a text rich in it. Pairs are written in UTF-8 and turned into Windows-1251, so that a
// letter is one byte and a pair is two.
std::string W(const char* utf8) { return Utf8ToCp1251(utf8); }
unsigned char C(const char* utf8) { return static_cast<unsigned char>(W(utf8)[0]); }

// A pair typed `typings` times with `misses` misses and `ms` per hit.
PairStats Pair(const std::string& pair, std::uint64_t typings, std::uint64_t misses,
               std::uint64_t ms) {
    // Only hits carry time: 100 typings with 20 misses at 200 ms give 80 timed hits and 16000 ms,
    // so the mean stays 200. The counts are unsigned, so misses must not exceed typings.
    PairStats p;
    p.previous = static_cast<unsigned char>(pair[0]);
    p.ch = static_cast<unsigned char>(pair[1]);
    p.tally.hits = typings - misses;
    p.tally.misses = misses;
    p.tally.timedHits = typings - misses;
    p.tally.timeMs = ms * (typings - misses);
    return p;
}

std::string Names(const std::vector<WeakPair>& pairs) {
    std::string names;
    for (const WeakPair& p : pairs) {
        // The order of the pairs is kept, which lets a case such as "жи ст" check the ranking as
        // well as the choice.
        if (!names.empty()) names += ' ';
        names += Cp1251ToUtf8(std::string{static_cast<char>(p.previous), static_cast<char>(p.ch)});
    }
    return names;
}

TEST(WeakPairs, WeakByMissesOrByTimeAgainstTheMedianPair) {
    const std::set<unsigned char> letters = LettersMet(RussianCourse(), 53);
    // Five ordinary pairs to judge against.
    auto usual = [] {
        // All five share one mean of 200 ms, so the one or two pairs a case adds cannot move the
        // median.
        return std::vector<PairStats>{Pair(W("ав"), 100, 1, 200), Pair(W("во"), 100, 1, 200),
                                      Pair(W("ол"), 100, 1, 200), Pair(W("ло"), 100, 1, 200),
                                      Pair(W("ра"), 100, 1, 200)};
    };
    struct Case {
        const char* what;
        std::vector<PairStats> extra;
        std::vector<unsigned char> weakKeys;
        const char* weak;
    };
    // Against the median of 200 ms, 300 is exactly one and a half times and weak, while 290 is
    // 1.45 times and is not. In the case of the weaker first, 600 ms is three times the median and
    // 400 ms twice. The capitals case expects one "ст" and not two entries.
    const Case cases[] = {
        {"slow", {Pair(W("ст"), 100, 1, 300)}, {}, "ст"},
        {"missed", {Pair(W("жи"), 100, 20, 200)}, {}, "жи"},
        {"just under one and a half times the median: not weak",
         {Pair(W("ст"), 100, 1, 290)},
         {},
         ""},
        {"typed 19 times: not judged", {Pair(W("ст"), 19, 10, 900)}, {}, ""},
        {"the weaker first", {Pair(W("ст"), 100, 1, 400), Pair(W("жи"), 100, 1, 600)}, {}, "жи ст"},
        {"a pair holding a weak key is that key's", {Pair(W("ст"), 100, 1, 400)}, {C("т")}, ""},
        {"capitals count for their letters",
         {Pair(W("Ст"), 60, 0, 400), Pair(W("ст"), 60, 0, 400)},
         {},
         "ст"},
        {"the space and signs are no letters",
         {Pair(W("с "), 100, 50, 900), Pair(W(".т"), 100, 50, 900)},
         {},
         ""},
    };
    for (const Case& c : cases) {
        std::vector<PairStats> pairs = usual();
        pairs.insert(pairs.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(Names(ChooseWeakPairs(pairs, letters, c.weakKeys)), c.weak) << c.what;
    }
    // Fewer than five pairs to judge against: none is judged.
    EXPECT_TRUE(ChooseWeakPairs({Pair(W("ав"), 100, 1, 200), Pair(W("во"), 100, 1, 200),
                                 Pair(W("ст"), 100, 1, 900)},
                                letters, {})
                    .empty());
    // Five pairs are just enough to be judged, and all five come back, not only weak ones.
    const PairsAgainstMedian judged = JudgePairs(usual(), letters);
    EXPECT_DOUBLE_EQ(judged.medianMs, 200);
    EXPECT_EQ(judged.pairs.size(), 5u);
}

// Splits at whitespace only, so punctuation stays on its word.
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Every letter met typed 30 times at 250 ms, and `pair` 30 times with its second letter
// slow; the second letter is typed as often again after other letters at the usual time, so
// that only the pair is slow.
RunFigures TypingSlowOnlyOnAPair(const std::set<unsigned char>& letters, const std::string& pair) {
    RunCollector collector;
    const auto first = static_cast<unsigned char>(pair[0]);
    const auto second = static_cast<unsigned char>(pair[1]);
    std::vector<unsigned char> others;
    for (const unsigned char c : letters) {
        // Takes the first three letters in byte order that are not in the pair.
        if (c != first && c != second && others.size() < 3) others.push_back(c);
    }
    for (int round = 0; round < 30; ++round) {
        unsigned char previous = 0;
        for (const unsigned char c : letters) {
            // Letters are walked in byte order, which can itself type the pair: "с" and "т" are
            // neighbours in Windows-1251. That typing must be slow too, or the pair's mean would
            // be diluted.
            collector.Hit(c, c == second && previous == first ? 550 : 250);
            previous = c;
        }
        collector.Hit(first, 250);
        collector.Hit(second, 550);
        // These quick hits pull down the second letter's own mean. For "th" a round has "h" once
        // at 550 ms and four times at 250 ms, a mean of 310, while the pair stays at 550.
        for (const unsigned char other : others) {
            collector.Hit(other, 250);
            collector.Hit(second, 250);
        }
    }
    return collector.Figures();
}

TEST(WeakPairs, ALearnerSlowOnlyOnAPairGetsADrillDenseInIt) {
    struct Case {
        const Course& course;
        const char* pair;
    };
    for (const Case& c :
         {Case{RussianCourse(), "ст"}, Case{RussianCourse(), "ол"}, Case{EnglishCourse(), "th"}}) {
        SqliteRunHistory history(":memory:");
        const int lesson = c.course.LessonCount();
        RunRecord run = DrillRun("Ivan.", 1'765'000'000);
        // One loop serves a Russian and an English course, so the run must carry the layout its
        // course is typed on.
        run.layout = c.course.TypedOn();
        const std::string pair = W(c.pair);
        history.Record(run, TypingSlowOnlyOnAPair(LettersMet(c.course, lesson), pair));
        const DrillPlan plan = PlanDrill(history, "Ivan.", c.course, lesson);
        // Checked before the pairs, because a weak key claims the pairs that hold it and would
        // leave none to find.
        ASSERT_TRUE(plan.keys.empty()) << c.pair << ": " << DrillKeysText(plan.keys);
        ASSERT_EQ(Names(plan.pairs), c.pair);
        EXPECT_EQ(DrillKeysText(plan), c.pair);
        const std::vector<std::string> words = WordsOf(plan.text);
        // Without this an empty text would pass the share check below, as 0 >= 0.
        ASSERT_FALSE(words.empty()) << c.pair;
        std::size_t holding = 0;
        for (const std::string& w : words) {
            EXPECT_FALSE(IsKeptOut(w)) << Cp1251ToUtf8(w);
            if (w.find(pair) != std::string::npos) ++holding;
        }
        // At least one word in five must hold the pair, so 40 words need 8. A word counts once
        // however often the pair is in it.
        EXPECT_GE(holding * 5, words.size()) << c.pair << ": " << Cp1251ToUtf8(plan.text);
    }
}

}  // namespace
