#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "history/run_history.h"

// The keys a drill works on. Among the letters a profile has typed often enough to judge
// (`minTypings` each, letters the course has taught only), a key is weak when its miss rate or
// its mean time per hit is at least `kClearlyWeak` times the median of those letters (misses
// against one in a hundred at least, times over `minTypings` timed hits): slowness alone makes
// a key weak. At most `count`, the weakest first, lower character codes first among
// equals; each with its weakness (its larger ratio to the median), which sets its share of the
// drill.
struct WeakKeyChoice {
    std::vector<unsigned char> keys;
    std::vector<double> weakness;  // one per key, each at least kClearlyWeak
    // With too little history (fewer than `kKeysToCompare` keys typed often enough): about how
    // many more characters of typing it takes. 0 when the keys could be judged.
    std::uint64_t moreTypingNeeded = 0;
    // Judged, and no key is clearly weaker than the others: no drill is needed.
    bool noneWeak = false;
};

inline constexpr std::size_t kKeysToCompare = 5;
inline constexpr double kClearlyWeak = 1.5;
// A median miss rate of nothing would make a single slip "weak": misses are measured against
// one in a hundred at least.
inline constexpr double kLeastMissRate = 0.01;

// The median of `values`, the mean of the two middle ones for an even count; 0 for none.
double MedianOf(std::vector<double> values);

WeakKeyChoice ChooseWeakKeys(const std::vector<KeyStats>& keys,
                             const std::set<unsigned char>& letters, std::size_t count = 5,
                             std::uint64_t minTypings = 20);
