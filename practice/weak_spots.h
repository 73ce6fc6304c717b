#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/run_history.h"

// The weakest keys and letter pairs among summed figures, worst first, at most `count`.
// A key or pair needs `minSamples` timed hits to be ranked by speed, and `minSamples`
// typings to be ranked by misses (and one miss at least); ties go to the lower character
// codes. Pairs with a space or a line break are left out: the time before a word measures
// reading more than fingers.

std::vector<KeyStats> SlowestKeys(const std::vector<KeyStats>& keys, std::size_t count,
                                  std::uint64_t minSamples);
std::vector<KeyStats> MostMissedKeys(const std::vector<KeyStats>& keys, std::size_t count,
                                     std::uint64_t minSamples);
std::vector<PairStats> SlowestPairs(const std::vector<PairStats>& pairs, std::size_t count,
                                    std::uint64_t minSamples);
std::vector<PairStats> MostMissedPairs(const std::vector<PairStats>& pairs, std::size_t count,
                                       std::uint64_t minSamples);

// Letters folded to lower case ("А" counts for "а"), the figures of one character summed;
// ordered by character.
std::vector<KeyStats> MergedByLetter(const std::vector<KeyStats>& keys);

// The learner's median key time: the median of the mean times of the keys typed at least
// `minTypings` times and timed at least once, the space and line breaks aside; none when no
// key is.
std::optional<double> MedianKeyMs(const std::vector<KeyStats>& keys, std::uint64_t minTypings);

// A key slower than the median, and by how much: 0.25 for a mean time a quarter above it.
struct SlowKey {
    KeyStats key;
    double slowerBy = 0;
};

// Among the keys typed at least `minTypings` times, letters merged across case, those whose
// mean time is at least `margin` (0.05 for 5 %) above the median of those keys; slowest first,
// at most `count`.
std::vector<SlowKey> SlowerThanMedian(const std::vector<KeyStats>& keys, std::size_t count,
                                      std::uint64_t minTypings, double margin);
