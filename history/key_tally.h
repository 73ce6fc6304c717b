#pragma once

#include <cstdint>
#include <optional>

// How one key (or one pair of keys) went: hits, misses, and the time of the hits that were
// timed (from the previous correct keystroke to this one). A run's first hit and hits after a
// long pause are counted but not timed.
struct KeyTally {
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
    std::uint64_t timeMs = 0;     // summed over the timed hits
    std::uint64_t timedHits = 0;  // at most `hits`

    std::uint64_t Typings() const { return hits + misses; }
    // Misses per typing, 0..1; 0 when the key was never typed.
    double MissRate() const {
        return Typings() == 0 ? 0.0 : static_cast<double>(misses) / static_cast<double>(Typings());
    }
    // Mean milliseconds per timed hit; nothing when no hit was timed.
    std::optional<double> MeanHitMs() const {
        if (timedHits == 0) return std::nullopt;
        return static_cast<double>(timeMs) / static_cast<double>(timedHits);
    }

    KeyTally& operator+=(const KeyTally& other) {
        hits += other.hits;
        misses += other.misses;
        timeMs += other.timeMs;
        timedHits += other.timedHits;
        return *this;
    }
    bool operator==(const KeyTally&) const = default;
};
