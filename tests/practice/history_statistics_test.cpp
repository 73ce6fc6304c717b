// What the statistics window and the drill maker compute from summed figures: fingers and the
// weakest keys and pairs.
#include <gtest/gtest.h>

#include "fakes/layouts.h"
#include "history/history_builders.h"
#include "practice/finger_rates.h"
#include "practice/weak_spots.h"

namespace {

TEST(Fingers, EachKeyHasItsTouchTypingFinger) {
    using F = Finger;
    const std::pair<KeyPanel, Finger> cases[] = {
        {KeyPanel::keyopostrof, F::kLeftLittle}, {KeyPanel::key1, F::kLeftLittle},
        {KeyPanel::keyq, F::kLeftLittle},        {KeyPanel::keya, F::kLeftLittle},
        {KeyPanel::keyz, F::kLeftLittle},        {KeyPanel::keylsh, F::kLeftLittle},
        {KeyPanel::keylcntrl, F::kLeftLittle},   {KeyPanel::key2, F::kLeftRing},
        {KeyPanel::keyx, F::kLeftRing},          {KeyPanel::key3, F::kLeftMiddle},
        {KeyPanel::keyc, F::kLeftMiddle},        {KeyPanel::key5, F::kLeftIndex},
        {KeyPanel::keyg, F::kLeftIndex},         {KeyPanel::keyb, F::kLeftIndex},
        {KeyPanel::keyprb, F::kThumb},           {KeyPanel::key6, F::kRightIndex},
        {KeyPanel::keym, F::kRightIndex},        {KeyPanel::key8, F::kRightMiddle},
        {KeyPanel::keyzpt, F::kRightMiddle},     {KeyPanel::key9, F::kRightRing},
        {KeyPanel::keytchk, F::kRightRing},      {KeyPanel::key0, F::kRightLittle},
        {KeyPanel::keyplus, F::kRightLittle},    {KeyPanel::keyls, F::kRightLittle},
        {KeyPanel::keykv, F::kRightLittle},      {KeyPanel::keyrn, F::kRightLittle},
        {KeyPanel::keyenter, F::kRightLittle},   {KeyPanel::keybackspase, F::kRightLittle},
        {KeyPanel::keyrsh, F::kRightLittle},
    };
    for (const auto& [key, finger] : cases) {
        for (const Layout layout : {RuLayout(), UsLayout()}) {
            EXPECT_EQ(FingerOf(layout, key), finger) << InfoOf(key).name;
        }
    }
}

TEST(Fingers, TalliesGoToTheFingerOfEachCharactersKeyInTheLayout) {
    const std::vector<KeyStats> keys = {
        {'a', {10, 2, 0, 0}},  // A: left little in English; in Russian no key types it
        {'A', {1, 1, 0, 0}},   // shifted, still the A key
        {' ', {30, 0, 0, 0}}, {0xF4, {8, 4, 0, 0}},  // "ф", the A key in Russian
        {'.', {5, 1, 0, 0}},  // period: right ring in English, right little (slash) in Russian
    };
    const auto english = FingerTallies(keys, UsLayout());
    EXPECT_EQ(english[size_t(Finger::kLeftLittle)], (KeyTally{11, 3, 0, 0}));
    EXPECT_EQ(english[size_t(Finger::kThumb)], (KeyTally{30, 0, 0, 0}));
    EXPECT_EQ(english[size_t(Finger::kRightRing)], (KeyTally{5, 1, 0, 0}));
    EXPECT_EQ(english[size_t(Finger::kRightLittle)], KeyTally{});
    const auto russian = FingerTallies(keys, RuLayout());
    EXPECT_EQ(russian[size_t(Finger::kLeftLittle)], (KeyTally{8, 4, 0, 0}));
    EXPECT_EQ(russian[size_t(Finger::kRightLittle)], (KeyTally{5, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(russian[size_t(Finger::kLeftLittle)].MissRate(), 1.0 / 3.0);
}

TEST(WeakSpots, KeysAreRankedBySpeedAndByMissRateAmongThoseWithEnoughSamples) {
    const std::vector<KeyStats> keys = {
        {'a', {20, 5, 6000, 20}},   // 300 ms, misses 5 of 25
        {'b', {20, 0, 8000, 20}},   // 400 ms, never missed
        {'c', {3, 3, 3000, 2}},     // 1500 ms and half missed, but only 2 timed hits, 6 typings
        {'d', {30, 10, 9000, 30}},  // 300 ms, misses 10 of 40
        {'e', {15, 5, 4500, 15}},   // 300 ms, misses 5 of 20
    };
    const auto chars = [](const std::vector<KeyStats>& ranked) {
        std::string s;
        for (const KeyStats& k : ranked) s += static_cast<char>(k.ch);
        return s;
    };
    EXPECT_EQ(chars(SlowestKeys(keys, 10, 10)), "bade");
    EXPECT_EQ(chars(SlowestKeys(keys, 2, 2)), "cb");
    EXPECT_EQ(chars(MostMissedKeys(keys, 10, 10)), "dea");
    EXPECT_EQ(chars(MostMissedKeys(keys, 10, 6)), "cdea");
    EXPECT_EQ(chars(MostMissedKeys(keys, 10, 7)), "dea");
    EXPECT_TRUE(SlowestKeys({}, 5, 0).empty());
}

TEST(WeakSpots, PairsAreRankedLeavingOutThoseWithABlank) {
    const std::vector<PairStats> pairs = {
        {' ', 'a', {50, 20, 50'000, 50}},
        {'a', 'b', {10, 1, 2000, 10}},
        {'b', '\r', {10, 9, 9000, 10}},
        {'c', 'd', {10, 3, 3000, 10}},
    };
    const auto names = [](const std::vector<PairStats>& ranked) {
        std::string s;
        for (const PairStats& p : ranked) s += std::string{char(p.previous), char(p.ch), ' '};
        return s;
    };
    EXPECT_EQ(names(SlowestPairs(pairs, 5, 5)), "cd ab ");
    EXPECT_EQ(names(MostMissedPairs(pairs, 1, 5)), "cd ");
}

// "А" and "а" are one key to the learner; ranking them apart splits its figures in two.
TEST(WeakSpots, LettersMergeAcrossCaseAndOtherCharactersStayApart) {
    const std::vector<KeyStats> keys = {
        {'A', {1, 1, 100, 1}},  {'_', {5, 0, 500, 5}},  {'a', {9, 0, 900, 9}},
        {0xC0, {2, 0, 200, 2}}, {0xE0, {3, 1, 300, 3}},  // "А", "а"
        {0xA8, {1, 0, 100, 1}}, {0xB8, {1, 0, 100, 1}},  // "Ё", "ё"
    };
    EXPECT_EQ(MergedByLetter(keys), (std::vector<KeyStats>{{'_', {5, 0, 500, 5}},
                                                           {'a', {10, 1, 1000, 10}},
                                                           {0xB8, {2, 0, 200, 2}},
                                                           {0xE0, {5, 1, 500, 5}}}));
}

TEST(WeakSpots, SlowKeysAreMeasuredAgainstTheMedianOfKeysTypedOftenEnough) {
    // Mean times 200, 210, 220, 300, 400 ms over 20 typings each; "A" joins "a".
    const std::vector<KeyStats> keys = {
        {'A', {10, 0, 4000, 10}},                             // with "a": 8000 ms over 20 = 400 ms
        {'a', {10, 0, 4000, 10}},  {'b', {20, 0, 4000, 20}},  // 200 ms
        {'c', {20, 0, 4200, 20}},                             // 210 ms
        {'d', {19, 1, 4180, 19}},                             // 220 ms: the median
        {'e', {20, 0, 6000, 20}},                             // 300 ms
        {'f', {5, 0, 5000, 5}},                               // 1000 ms but typed 5 times
        {' ', {40, 0, 40000, 40}},  // 1000 ms, but the time before a word is reading
    };
    EXPECT_EQ(MedianKeyMs(MergedByLetter(keys), 20), 220.0);
    EXPECT_EQ(MedianKeyMs(keys, 1), 300.0);  // "A" and "a" apart, "f" counted: seven keys
    EXPECT_FALSE(MedianKeyMs(keys, 100));

    struct Case {
        std::size_t count;
        double margin;
        std::string expected;  // keys, slowest first
    };
    const Case cases[] = {{10, 0.05, "ae"}, {1, 0.05, "a"}, {10, 0.5, "a"}, {10, 0.0, "aed"}};
    for (const Case& c : cases) {
        std::string ranked;
        for (const SlowKey& k : SlowerThanMedian(keys, c.count, 20, c.margin)) {
            ranked += static_cast<char>(k.key.ch);
        }
        EXPECT_EQ(ranked, c.expected) << c.count << " " << c.margin;
    }
    const std::vector<SlowKey> slow = SlowerThanMedian(keys, 10, 20, 0.05);
    ASSERT_EQ(slow.size(), 2u);
    EXPECT_DOUBLE_EQ(slow[0].slowerBy, 400.0 / 220 - 1);
    EXPECT_EQ(slow[0].key.tally.Typings(), 20u);
    EXPECT_DOUBLE_EQ(slow[1].slowerBy, 300.0 / 220 - 1);
    EXPECT_TRUE(SlowerThanMedian({}, 10, 20, 0.05).empty());
}

}  // namespace
