/*
 * Feeds hits and misses to a collector and compares the figures it gives back: tallies per
 * expected character, the characters typed in its place, and tallies per pair of neighbouring
 * characters. Three short runs are worked out by hand, and a long random one is checked against
 * plain maps that apply the same counting rules. The order of calls matters, since a hit becomes
 * the previous character for what follows and a miss does not.
 */
#include "history/run_collector.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

TEST(RunCollector, CountsHitsMissesTypedInsteadAndTimes) {
    RunCollector c;
    c.Hit('a', 900);  // the first hit: nothing before it to time from
    c.Miss('b', 'v');
    c.Miss('b', 'n');
    c.Miss('b', 'v');
    // The misses left 'a' as the previous character, so this hit and the three misses share the
    // pair a-b.
    c.Hit('b', 400);
    c.Hit('a', 200);
    c.Hit('b', RunCollector::kLongestTimedMs + 1);  // a pause, not the key's time

    const RunFigures f = c.Figures();
    ASSERT_EQ(f.chars.size(), 2u);
    // A tally reads hits, misses, milliseconds, timed hits: 'a' was hit twice but timed once.
    EXPECT_EQ(f.chars[0], (CharFigures{'a', {2, 0, 200, 1}, {}}));
    EXPECT_EQ(f.chars[1], (CharFigures{'b', {2, 3, 400, 1}, {{'n', 1}, {'v', 2}}}));
    ASSERT_EQ(f.pairs.size(), 2u);
    EXPECT_EQ(f.pairs[0], (PairStats{'a', 'b', {2, 3, 400, 1}}));
    EXPECT_EQ(f.pairs[1], (PairStats{'b', 'a', {1, 0, 200, 1}}));
}

TEST(RunCollector, MissesBeforeTheFirstHitHaveNoPair) {
    RunCollector c;
    c.Miss(0xE0, 0xF4);
    c.Hit(0xE0, 50);
    const RunFigures f = c.Figures();
    EXPECT_EQ(f.chars, (std::vector<CharFigures>{{0xE0, {1, 1, 0, 0}, {{0xF4, 1}}}}));
    EXPECT_TRUE(f.pairs.empty());
}

TEST(RunCollector, ResetStartsAfresh) {
    RunCollector c;
    c.Hit('x', 1);
    c.Hit('y', 2);
    c.Miss('z', 'q');
    // Has to drop the previous character too, or the next hit would form the pair y-y and be
    // timed.
    c.Reset();
    c.Hit('y', 300);  // a first hit again: untimed, no pair
    const RunFigures f = c.Figures();
    EXPECT_EQ(f.chars, (std::vector<CharFigures>{{'y', {1, 0, 0, 0}, {}}}));
    EXPECT_TRUE(f.pairs.empty());
}

// A long random run over every byte, far past the tables' first size, against plain maps.
TEST(RunCollector, AgreesWithPlainMapsOnALongRandomRun) {
    std::mt19937 random(451);
    RunCollector c;
    std::map<unsigned char, KeyTally> chars;
    std::map<std::pair<unsigned char, unsigned char>, std::uint32_t> typos;
    std::map<std::pair<unsigned char, unsigned char>, KeyTally> pairs;
    // -1 means no hit yet; until then hits and misses are counted without a pair or a time.
    int previous = -1;
    for (int i = 0; i < 200'000; ++i) {
        const auto expected = static_cast<unsigned char>(random());
        if (random() % 4 == 0) {
            const auto typed = static_cast<unsigned char>(random());
            c.Miss(expected, typed);
            ++chars[expected].misses;
            ++typos[{expected, typed}];
            if (previous >= 0) ++pairs[{static_cast<unsigned char>(previous), expected}].misses;
            continue;
        }
        const std::uint32_t ms = random() % 12'000;
        c.Hit(expected, ms);
        KeyTally& k = chars[expected];
        ++k.hits;
        if (previous >= 0) {
            KeyTally& p = pairs[{static_cast<unsigned char>(previous), expected}];
            ++p.hits;
            if (ms <= RunCollector::kLongestTimedMs) {
                k.timeMs += ms;
                ++k.timedHits;
                p.timeMs += ms;
                ++p.timedHits;
            }
        }
        previous = expected;
    }

    const RunFigures f = c.Figures();
    // Checked before the lookups, because chars[] would add a zero tally for a character the map
    // lacks.
    ASSERT_EQ(f.chars.size(), chars.size());
    std::size_t typoCount = 0;
    for (const CharFigures& figures : f.chars) {
        EXPECT_EQ(figures.tally, chars[figures.expected]) << int(figures.expected);
        for (const auto& [typed, count] : figures.typedInstead) {
            EXPECT_EQ(count, (typos[{figures.expected, typed}]));
            ++typoCount;
        }
    }
    EXPECT_EQ(typoCount, typos.size());
    ASSERT_EQ(f.pairs.size(), pairs.size());
    // Walking the map alongside the list also checks its order: by previous, then by ch.
    auto expected = pairs.begin();
    for (const PairStats& p : f.pairs) {
        EXPECT_EQ(std::make_pair(p.previous, p.ch), expected->first);
        EXPECT_EQ(p.tally, expected->second);
        ++expected;
    }
}

}  // namespace
