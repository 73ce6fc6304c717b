#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "history/key_tally.h"
#include "keyboard/char_map.h"

// One run's figures per expected character (a Windows-1251 byte).
struct CharFigures {
    unsigned char expected = 0;
    KeyTally tally;
    // What was typed instead, and how often; ordered by the typed character.
    std::vector<std::pair<unsigned char, std::uint32_t>> typedInstead;

    bool operator==(const CharFigures&) const = default;
};

// The figures of one pair of consecutive expected characters, of one run or summed over runs:
// the hits and misses on `ch` right after `previous` was typed correctly, and the time of those
// hits.
struct PairStats {
    unsigned char previous = 0;
    unsigned char ch = 0;
    KeyTally tally;

    bool operator==(const PairStats&) const = default;
};

// The figures of a run's keystrokes typed in one layout; ordered by character, and pairs by
// (previous, expected).
struct RunFigures {
    Layout layout{};
    std::vector<CharFigures> chars;
    std::vector<PairStats> pairs;
    // The changes of language (Latin letters after Cyrillic ones, or back) whose first letter
    // was typed in this layout: `hits` counts them, and the time of each timed one runs from
    // the last letter of the one language to the first of the other.
    KeyTally switches;

    bool operator==(const RunFigures&) const = default;
};
