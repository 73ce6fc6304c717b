/*
 * Feeds a key collector known streams of hits and misses, then compares the figures it returns
 * with totals worked out by hand or kept in plain maps. Keys go in typing order, because a hit's
 * time, its pair and a change of language all depend on the hits before it. The small cases
 * compare whole rows in their order, the long random run checks sums over many bytes, and the last
 * cases check two layouts in one run.
 */
#include "history/run_collector.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "keyboard/layout.h"
#include "text/cp1251.h"

namespace {

// Misses do not become the previous key: the three for 'b' lie between the hits of 'a' and 'b', so
// the pair a-b receives them too. The last hit raises the hit counts to 2 but adds no time,
// leaving one timed hit of 400 ms. 'n' is listed before 'v' although 'v' was typed first.
TEST(RunCollector, CountsHitsMissesTypedInsteadAndTimes) {
    RunCollector c;
    c.Hit('a', 900);  // the first hit: nothing before it to time from
    c.Miss('b', 'v');
    c.Miss('b', 'n');
    c.Miss('b', 'v');
    c.Hit('b', 400);
    c.Hit('a', 200);
    c.Hit('b', RunCollector::kLongestTimedMs + 1);  // a pause, not the key's time

    const RunFigures f = c.Figures();
    ASSERT_EQ(f.chars.size(), 2u);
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
    // The 50 ms are dropped because no hit came before, so the tally has one hit, one miss and no
    // timed hits.
    EXPECT_EQ(f.chars, (std::vector<CharFigures>{{0xE0, {1, 1, 0, 0}, {{0xF4, 1}}}}));
    EXPECT_TRUE(f.pairs.empty());
}

TEST(RunCollector, ResetStartsAfresh) {
    RunCollector c;
    c.Hit('x', 1);
    c.Hit('y', 2);
    c.Miss('z', 'q');
    c.Reset();
    c.Hit('y', 300);  // a first hit again: untimed, no pair
    const RunFigures f = c.Figures();
    EXPECT_EQ(f.chars, (std::vector<CharFigures>{{'y', {1, 0, 0, 0}, {}}}));
    EXPECT_TRUE(f.pairs.empty());
}

// A long random run over every byte, far past the tables' first size, against plain maps.
TEST(RunCollector, AgreesWithPlainMapsOnALongRandomRun) {
    // A fixed seed repeats the same run on every call, so a failure can be reproduced.
    std::mt19937 random(451);
    RunCollector c;
    std::map<unsigned char, KeyTally> chars;
    std::map<std::pair<unsigned char, unsigned char>, std::uint32_t> typos;
    std::map<std::pair<unsigned char, unsigned char>, KeyTally> pairs;
    // -1 is outside the range of a byte, so that byte 0 still counts as a real previous key.
    int previous = -1;
    for (int i = 0; i < 200'000; ++i) {
        const auto expected = static_cast<unsigned char>(random());
        if (random() % 4 == 0) {
            const auto typed = static_cast<unsigned char>(random());
            c.Miss(expected, typed);
            ++chars[expected].misses;
            ++typos[{expected, typed}];
            if (previous >= 0) ++pairs[{static_cast<unsigned char>(previous), expected}].misses;
            // Leaves `previous` as it was: after a miss, the next key still pairs with the last
            // hit.
            continue;
        }
        const std::uint32_t ms = random() % 12'000;
        c.Hit(expected, ms);
        KeyTally& k = chars[expected];
        ++k.hits;
        if (previous >= 0) {
            KeyTally& p = pairs[{static_cast<unsigned char>(previous), expected}];
            ++p.hits;
            // The limit itself is still timed; one millisecond more is not.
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
    // The walk in step needs the pairs sorted by previous byte, then by key, as the map sorts
    // them. The size check above keeps the iterator from running past the end.
    auto expected = pairs.begin();
    for (const PairStats& p : f.pairs) {
        EXPECT_EQ(std::make_pair(p.previous, p.ch), expected->first);
        EXPECT_EQ(p.tally, expected->second);
        ++expected;
    }
}

}  // namespace

namespace {

// The switch's cost: from the last letter of one language to the first of the other, spaces,
// digits and signs between counted in; kept in the layout of the first letter after the change.
TEST(RunCollector, EachChangeOfLanguageIsTimedFromTheLastLetterBeforeIt) {
    const Layout ru = *LayoutById("ru");
    const Layout us = *LayoutById("us");
    struct Key {
        const char* ch;  // UTF-8
        std::uint32_t ms;
        Layout layout;
    };
    struct Case {
        const char* what;
        std::vector<Key> keys;
        KeyTally ru;  // hits = switches
        KeyTally us;
    };
    const std::uint32_t pause = RunCollector::kLongestTimedMs + 1;
    // In the first case 150 for the space and 450 for "R" make 600; the 100 of "E" comes after the
    // change. In the second, 100 + 200 + 100 + 100 + 700 = 1200, and the space typed in the
    // Russian layout is not yet a switch, for it is no letter. In the last, the long space spoils
    // the time of the change to "b", though "b" itself took 300.
    const Case cases[] = {
        {"Cyrillic, a space, Latin",
         {{"л", 0, ru}, {" ", 150, ru}, {"R", 450, us}, {"E", 100, us}},
         {},
         {1, 0, 600, 1}},
        {"and back, past a dot and digits",
         {{"Q", 0, us},
          {"t", 100, us},
          {" ", 100, us},
          {"6", 200, us},
          {".", 100, us},
          {" ", 100, ru},
          {"в", 700, ru}},
         {1, 0, 1200, 1},
         {}},
        {"one language: no switch",
         {{"в", 0, ru}, {" ", 100, ru}, {"1", 100, ru}, {"г", 100, ru}},
         {},
         {}},
        {"a pause between: counted, not timed",
         {{"а", 0, ru}, {" ", pause, ru}, {"b", 300, us}, {"в", 400, ru}},
         {1, 0, 400, 1},
         {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        RunCollector collector;
        for (const Key& k : c.keys) {
            collector.Hit(static_cast<unsigned char>(Utf8ToCp1251(k.ch)[0]), k.ms, k.layout);
        }
        EXPECT_EQ(collector.Figures(ru).switches, c.ru) << c.what;
        EXPECT_EQ(collector.Figures(us).switches, c.us) << c.what;
    }
}

}  // namespace
