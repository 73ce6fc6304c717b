#pragma once

#include <cstddef>
#include <cstdint>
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
