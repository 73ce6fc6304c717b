/*
 * Adds each character's tally to the finger that strikes its key, so a finger that strikes none
 * keeps an empty tally.
 */
#include "practice/finger_rates.h"

std::array<KeyTally, kFingerCount> FingerTallies(const std::vector<KeyStats>& keys, Layout layout) {
    std::array<KeyTally, kFingerCount> fingers{};
    for (const KeyStats& k : keys) {
        const std::optional<KeyForChar> key = KeyFor(layout, k.ch);
        if (!key) continue;
        fingers[static_cast<std::size_t>(FingerOf(layout, key->key))] += k.tally;
    }
    return fingers;
}
