/*
 * Picks the letters a learner types clearly worse than their other letters. Those typed often
 * enough are compared by miss rate and hit time, each against the median of the group, and the
 * worst come first. With too few letters to compare, the answer holds no keys but an estimate of
 * the typing still needed.
 */
#include "practice/weak_keys.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Candidate {
    unsigned char ch;
    double missRate;
    std::optional<double> meanMs;  // with enough timed hits only
    double weakness = 0;
};

// About how many more characters of typing it takes until kKeysToCompare letters are typed
// `minTypings` times each: the kKeysToCompare-th most typed letter, at its share of the typing
// so far (or an even share among the letters).
std::uint64_t MoreTypingNeeded(std::vector<std::uint64_t> typings, std::uint64_t total,
                               std::size_t letterCount, std::uint64_t minTypings) {
    // For example, with 20 typings wanted, 480 characters typed and 5 of them the deciding letter,
    // the 15 missing at a share of 5/480 take 1440 characters, rounded up to 1450. Padding with
    // zeros keeps the index valid when fewer letters were typed.
    std::sort(typings.rbegin(), typings.rend());
    typings.resize(std::max(typings.size(), kKeysToCompare), 0);
    const std::uint64_t have = typings[kKeysToCompare - 1];
    const double share = have > 0 && total > 0
                             ? static_cast<double>(have) / static_cast<double>(total)
                             : 1.0 / static_cast<double>(std::max<std::size_t>(letterCount, 1));
    const double more = static_cast<double>(minTypings - std::min(have, minTypings)) / share;
    return std::max<std::uint64_t>(50, static_cast<std::uint64_t>(std::ceil(more / 50.0)) * 50);
}

}  // namespace

double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid),
                     values.end());
    const double upper = values[mid];
    if (values.size() % 2 == 1) return upper;
    // For an even count the lower middle is the largest of the front part: {4, 1, 3, 2} gives (2 +
    // 3) / 2 = 2.5.
    return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid)) +
            upper) /
           2;
}

WeakKeyChoice ChooseWeakKeys(const std::vector<KeyStats>& keys,
                             const std::set<unsigned char>& letters, std::size_t count,
                             std::uint64_t minTypings) {
    std::vector<Candidate> candidates;
    std::vector<std::uint64_t> typings;
    std::uint64_t total = 0;
    for (const KeyStats& k : keys) {
        if (letters.count(k.ch) == 0) {
            continue;
        }
        total += k.tally.Typings();
        typings.push_back(k.tally.Typings());
        if (k.tally.Typings() >= minTypings) {
            std::optional<double> mean;
            // Too few timed hits leave the mean empty, and the letter is then judged by its misses
            // alone.
            if (k.tally.timedHits >= minTypings) mean = k.tally.MeanHitMs();
            candidates.push_back({k.ch, k.tally.MissRate(), mean});
        }
    }
    WeakKeyChoice choice;
    if (candidates.size() < kKeysToCompare) {
        choice.moreTypingNeeded = MoreTypingNeeded(typings, total, letters.size(), minTypings);
        return choice;
    }
    std::vector<double> missRates;
    std::vector<double> times;
    for (const Candidate& c : candidates) {
        missRates.push_back(c.missRate);
        if (c.meanMs) times.push_back(*c.meanMs);
    }
    // The floor keeps a few slips from looking large when most letters have hardly a miss.
    const double missMedian = std::max(MedianOf(missRates), kLeastMissRate);
    const double timeMedian = MedianOf(times);
    for (Candidate& c : candidates) {
        c.weakness = c.missRate / missMedian;
        // The worse of the two ratios counts: 1.2 times the median misses, and 300 ms against a
        // median of 200, give 1.5.
        if (c.meanMs && timeMedian > 0) c.weakness = std::max(c.weakness, *c.meanMs / timeMedian);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         return a.weakness != b.weakness ? a.weakness > b.weakness : a.ch < b.ch;
                     });
    for (const Candidate& c : candidates) {
        // The list is sorted, so the first letter under the threshold ends it; the 1e-9 lets in a
        // ratio that rounding left just short.
        if (choice.keys.size() == count || c.weakness < kClearlyWeak - 1e-9) break;
        choice.keys.push_back(c.ch);
        choice.weakness.push_back(c.weakness);
    }
    choice.noneWeak = choice.keys.empty();
    return choice;
}
