/*
 * Measures each pair of letters against the median pair, by miss rate and by mean hit time, and
 * picks the weak ones to drill. JudgePairs folds and sums the figures through LetterPairs, drops
 * pairs typed too rarely, takes both medians over the rest and sorts by weakness. ChooseWeakPairs
 * walks that order from the top, so its early stop depends on the sort.
 */
#include "practice/weak_pairs.h"

#include <algorithm>
#include <map>
#include <utility>

#include "practice/weak_keys.h"
#include "text/cp1251.h"

namespace {

// Capitals folded to their letters, the figures of one pair summed.
std::vector<PairStats> LetterPairs(const std::vector<PairStats>& pairs,
                                   const std::set<unsigned char>& letters) {
    std::map<std::pair<unsigned char, unsigned char>, KeyTally> merged;
    for (const PairStats& p : pairs) {
        const unsigned char a = Cp1251Lower(p.previous);
        const unsigned char b = Cp1251Lower(p.ch);
        // Tested after folding, so a capital passes when its lower-case letter is in `letters`.
        if (letters.count(a) == 0 || letters.count(b) == 0) continue;
        merged[{a, b}] += p.tally;
    }
    std::vector<PairStats> out;
    // The map yields pairs by `previous`, then `ch`; the stable sort in JudgePairs keeps that
    // order among equals.
    for (const auto& [key, tally] : merged) out.push_back({key.first, key.second, tally});
    return out;
}

}  // namespace

PairsAgainstMedian JudgePairs(const std::vector<PairStats>& pairs,
                              const std::set<unsigned char>& letters, std::uint64_t minTypings) {
    PairsAgainstMedian judged;
    std::vector<double> missRates;
    std::vector<double> times;
    for (const PairStats& p : LetterPairs(pairs, letters)) {
        if (p.tally.Typings() < minTypings) continue;
        judged.pairs.push_back({p, 0});
        missRates.push_back(p.tally.MissRate());
        // `times` can be shorter than `missRates`: a pair typed often but seldom timed is judged
        // by its misses alone.
        if (p.tally.timedHits >= minTypings) times.push_back(*p.tally.MeanHitMs());
    }
    if (judged.pairs.size() < kKeysToCompare) {
        judged.pairs.clear();
        return judged;
    }
    judged.medianMissRate = MedianOf(missRates);
    judged.medianMs = MedianOf(times);
    // With a median of 0.002, a pair missed 2 times in 100 gets 0.02 / 0.01 = 2, not 10.
    const double missMedian = std::max(judged.medianMissRate, kLeastMissRate);
    for (PairAgainstMedian& j : judged.pairs) {
        j.missRatio = j.pair.tally.MissRate() / missMedian;
        if (j.pair.tally.timedHits >= minTypings && judged.medianMs > 0) {
            j.timeRatio = *j.pair.tally.MeanHitMs() / judged.medianMs;
        }
        j.weakness = std::max(j.missRatio, j.timeRatio);
    }
    std::stable_sort(judged.pairs.begin(), judged.pairs.end(),
                     [](const PairAgainstMedian& a, const PairAgainstMedian& b) {
                         return a.weakness > b.weakness;
                     });
    return judged;
}

std::vector<WeakPair> ChooseWeakPairs(const std::vector<PairStats>& pairs,
                                      const std::set<unsigned char>& letters,
                                      const std::vector<unsigned char>& weakKeys, std::size_t count,
                                      std::uint64_t minTypings) {
    auto holdsWeakKey = [&](const PairStats& p) {
        return std::find(weakKeys.begin(), weakKeys.end(), p.previous) != weakKeys.end() ||
               std::find(weakKeys.begin(), weakKeys.end(), p.ch) != weakKeys.end();
    };
    std::vector<WeakPair> weak;
    for (const PairAgainstMedian& j : JudgePairs(pairs, letters, minTypings).pairs) {
        // The tolerance keeps a ratio of exactly 1.5 that rounding left a hair below.
        if (weak.size() == count || j.weakness < kClearlyWeak - 1e-9) break;
        if (holdsWeakKey(j.pair)) continue;
        weak.push_back({j.pair.previous, j.pair.ch, j.weakness});
    }
    return weak;
}
