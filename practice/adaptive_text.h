#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "practice/drill.h"

// No word comes more often than this in an adaptive lesson, unless the letters make too few
// words to fill one, or a letter it holds has too few to be judged over two lessons: then
// kAdaptiveMostWantedRepeats at most.
inline constexpr int kAdaptiveMostRepeats = 3;
inline constexpr int kAdaptiveMostWantedRepeats = 8;

// A letter of an adaptive lesson: its share of the letters follows `weight`, and it should come
// at least `wanted` times (the typings it lacks to be judged).
struct LetterShare {
    unsigned char ch;
    double weight;
    std::size_t wanted;
};

// The text of an adaptive lesson, about `length` characters of `candidates` (see Candidates):
// each letter's share of the letters in proportion to its weight; for the letter furthest
// below its share the least used of its words, the real words before the letter groups, the
// more common and the denser in the letter the sooner, with a draw from `seed` among them, so
// that another seed gives another lesson. A word comes at most kAdaptiveMostRepeats times (a
// real word more, as often as a letter it holds needs to be judged over two lessons, while
// that letter is not yet there as often as it is wanted; any word more only when the words
// are too few to fill the lesson), and never again among the last few words while there is
// another.
std::string AdaptiveText(const std::vector<LetterShare>& shares,
                         const std::vector<DrillCandidate>& candidates, std::uint64_t seed,
                         std::size_t length);
