/*
 * Ranks keys and letter pairs by slowness or by misses, and finds the keys that lag behind the
 * learner's own median time. The four ranking functions differ only in the filter and the
 * comparison they hand to Worst. SlowerThanMedian takes another path: it merges case first, gets
 * the median from those merged keys, and measures the same keys against it, so both steps have to
 * use one `minTypings`.
 */
#include "practice/weak_spots.h"

#include <algorithm>
#include <array>

#include "text/cp1251.h"

namespace {

bool IsBlank(unsigned char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Keeps the entries that `eligible` accepts and returns the first `count` by `worse`; the
// input is ordered by character, and the stable sort keeps that order among equals.
template <typename T, typename Eligible, typename Worse>
std::vector<T> Worst(const std::vector<T>& all, std::size_t count, Eligible eligible, Worse worse) {
    std::vector<T> kept;
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept), eligible);
    std::stable_sort(kept.begin(), kept.end(), worse);
    if (kept.size() > count) kept.resize(count);
    return kept;
}

// By mean time per timed hit, compared without rounding.
bool Slower(const KeyTally& a, const KeyTally& b) {
    // Cross-multiplied means: 900 ms over 3 hits against 1000 ms over 4 compares 900 * 4 = 3600
    // with 1000 * 3 = 3000, so the first is slower. Both sides need a timed hit, since a count of
    // 0 would wipe out the other side's product; the callers' filters see to that.
    return a.timeMs * b.timedHits > b.timeMs * a.timedHits;
}

// By miss rate, compared without rounding, then by the number of misses.
bool MissedMore(const KeyTally& a, const KeyTally& b) {
    // 2 misses in 10 typings and 4 in 20 both give 40, a tie that the larger number of misses
    // settles: the second comes first.
    const auto left = a.misses * b.Typings();
    const auto right = b.misses * a.Typings();
    return left != right ? left > right : a.misses > b.misses;
}

}  // namespace

std::vector<KeyStats> SlowestKeys(const std::vector<KeyStats>& keys, std::size_t count,
                                  std::uint64_t minSamples) {
    return Worst(
        keys, count,
        [&](const KeyStats& k) { return k.tally.timedHits > 0 && k.tally.timedHits >= minSamples; },
        [](const KeyStats& a, const KeyStats& b) { return Slower(a.tally, b.tally); });
}

std::vector<KeyStats> MostMissedKeys(const std::vector<KeyStats>& keys, std::size_t count,
                                     std::uint64_t minSamples) {
    // Asking for a miss keeps a faultless key out of the list even when fewer than `count` keys
    // are left.
    return Worst(
        keys, count,
        [&](const KeyStats& k) { return k.tally.misses > 0 && k.tally.Typings() >= minSamples; },
        [](const KeyStats& a, const KeyStats& b) { return MissedMore(a.tally, b.tally); });
}

std::vector<PairStats> SlowestPairs(const std::vector<PairStats>& pairs, std::size_t count,
                                    std::uint64_t minSamples) {
    // The test for a timed hit matters when `minSamples` is 0: Slower cannot compare entries
    // without one.
    return Worst(
        pairs, count,
        [&](const PairStats& p) {
            return !IsBlank(p.previous) && !IsBlank(p.ch) && p.tally.timedHits > 0 &&
                   p.tally.timedHits >= minSamples;
        },
        [](const PairStats& a, const PairStats& b) { return Slower(a.tally, b.tally); });
}

std::vector<PairStats> MostMissedPairs(const std::vector<PairStats>& pairs, std::size_t count,
                                       std::uint64_t minSamples) {
    return Worst(
        pairs, count,
        [&](const PairStats& p) {
            return !IsBlank(p.previous) && !IsBlank(p.ch) && p.tally.misses > 0 &&
                   p.tally.Typings() >= minSamples;
        },
        [](const PairStats& a, const PairStats& b) { return MissedMore(a.tally, b.tally); });
}

std::vector<KeyStats> MergedByLetter(const std::vector<KeyStats>& keys) {
    std::array<KeyTally, 256> sums{};
    // The folded code is the index, so "A" and "a" add to one slot; 256 slots cover every unsigned
    // char.
    for (const KeyStats& k : keys) sums[Cp1251Lower(k.ch)] += k.tally;
    std::vector<KeyStats> merged;
    for (int c = 0; c < 256; ++c) {
        const KeyTally& tally = sums[static_cast<std::size_t>(c)];
        // Going up through the codes gives the ascending order that ties here and the side-by-side
        // walk in ImprovedKeys rely on.
        if (tally.Typings() > 0) merged.push_back({static_cast<unsigned char>(c), tally});
    }
    return merged;
}

namespace {

// Typed often enough and timed; a space or a line break is not judged by its time, which
// measures reading the next word more than the fingers.
bool Judged(const KeyStats& k, std::uint64_t minTypings) {
    // The timed hit is required because callers dereference MeanHitMs without checking it.
    return !IsBlank(k.ch) && k.tally.timedHits > 0 && k.tally.Typings() >= minTypings;
}

}  // namespace

// Case is not merged here: given raw figures, "A" and "a" count as two keys in the median.
std::optional<double> MedianKeyMs(const std::vector<KeyStats>& keys, std::uint64_t minTypings) {
    std::vector<double> times;
    for (const KeyStats& k : keys) {
        if (Judged(k, minTypings)) times.push_back(*k.tally.MeanHitMs());
    }
    if (times.empty()) return std::nullopt;
    std::sort(times.begin(), times.end());
    const std::size_t half = times.size() / 2;
    // For 180, 200, 240 and 300 ms, `half` is 2 and the median is (200 + 240) / 2 = 220.
    return times.size() % 2 == 1 ? times[half] : (times[half - 1] + times[half]) / 2;
}

std::vector<SlowKey> SlowerThanMedian(const std::vector<KeyStats>& keys, std::size_t count,
                                      std::uint64_t minTypings, double margin) {
    const std::vector<KeyStats> merged = MergedByLetter(keys);
    const std::optional<double> median = MedianKeyMs(merged, minTypings);
    std::vector<SlowKey> slow;
    if (!median || *median <= 0) return slow;
    for (const KeyStats& k : merged) {
        if (!Judged(k, minTypings)) continue;
        // A mean of 250 ms against a median of 200 gives 250 / 200 - 1 = 0.25.
        const double slowerBy = *k.tally.MeanHitMs() / *median - 1;
        if (slowerBy >= margin - 1e-12) slow.push_back({k, slowerBy});
    }
    // Sorted before the cut, so that the slowest keys are the ones kept.
    std::stable_sort(slow.begin(), slow.end(), [](const SlowKey& a, const SlowKey& b) {
        return Slower(a.key.tally, b.key.tally);
    });
    if (slow.size() > count) slow.resize(count);
    return slow;
}
