#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "history/key_tally.h"

// One run's figures per expected character (a Windows-1251 byte).
struct CharFigures {
    unsigned char expected = 0;
    KeyTally tally;
    // What was typed instead, and how often; ordered by the typed character.
    std::vector<std::pair<unsigned char, std::uint32_t>> typedInstead;

    bool operator==(const CharFigures&) const = default;
};

// One run's figures per pair of consecutive expected characters: the hits and misses on
// `expected` right after `previous` was typed correctly, and the time of those hits.
struct PairFigures {
    unsigned char previous = 0;
    unsigned char expected = 0;
    KeyTally tally;

    bool operator==(const PairFigures&) const = default;
};

// Ordered by character, and pairs by (previous, expected).
struct RunFigures {
    std::vector<CharFigures> chars;
    std::vector<PairFigures> pairs;
};
