#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "history/run_history.h"

// The keys a drill works on: among the characters a profile has typed often enough to judge
// (`minTypings` each, letters the course has taught only), the weakest by miss rate and by
// time, each measured against the average of those keys; at most `count`, only keys weaker
// than that average, worst first, lower character codes first among equals.
struct WeakKeyChoice {
    std::vector<unsigned char> keys;
    // With too little history (fewer than `kKeysToCompare` keys typed often enough): about how
    // many more characters of typing it takes. 0 when `keys` holds the choice.
    std::uint64_t moreTypingNeeded = 0;
};

inline constexpr std::size_t kKeysToCompare = 5;

WeakKeyChoice ChooseWeakKeys(const std::vector<KeyStats>& keys,
                             const std::set<unsigned char>& letters, std::size_t count = 5,
                             std::uint64_t minTypings = 20);
