#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "history/run_figures.h"

// A weak pair of letters (lower case, Windows-1251) and how weak it is: its larger ratio to the
// median pair, by misses or by time.
struct WeakPair {
    unsigned char previous = 0;
    unsigned char ch = 0;
    double weakness = 0;
    bool operator==(const WeakPair&) const = default;
};

// The pairs a drill works on, judged as keys are (`ChooseWeakKeys`): among the pairs of two
// letters met typed at least `minTypings` times (capitals counted for their letters), a pair is
// weak when its miss rate or its mean time is at least kClearlyWeak times the median of those
// pairs. A pair holding a key of `weakKeys` is left out: that key's own drill covers it. The
// weakest first, at most `count`; none when fewer than kKeysToCompare pairs can be judged.
std::vector<WeakPair> ChooseWeakPairs(const std::vector<PairStats>& pairs,
                                      const std::set<unsigned char>& letters,
                                      const std::vector<unsigned char>& weakKeys,
                                      std::size_t count = 3, std::uint64_t minTypings = 20);

// Every judged pair's ratio to the median, for the statistics window: the same figures as
// ChooseWeakPairs, weak or not, weakest first; `median` the median pair's mean time (0 when
// no pair was timed enough).
struct PairAgainstMedian {
    PairStats pair;
    double weakness = 0;   // the larger of the two ratios
    double timeRatio = 0;  // its mean time to the median's; 0 when not timed enough
    double missRatio = 0;  // its miss rate to the median's (one in a hundred at least)
};
struct PairsAgainstMedian {
    std::vector<PairAgainstMedian> pairs;
    double medianMs = 0;
    double medianMissRate = 0;
};
PairsAgainstMedian JudgePairs(const std::vector<PairStats>& pairs,
                              const std::set<unsigned char>& letters,
                              std::uint64_t minTypings = 20);
