#include "history/weak_keys.h"

#include <algorithm>
#include <cmath>

namespace {

struct Candidate {
    unsigned char ch;
    double missRate;
    double meanMs;
    double score = 0;
};

}  // namespace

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
            candidates.push_back({k.ch, k.tally.MissRate(), k.tally.MeanHitMs().value_or(0.0)});
        }
    }
    WeakKeyChoice choice;
    if (candidates.size() < kKeysToCompare) {
        // The characters of the kKeysToCompare-th most typed letter, at its share of the typing
        // so far (or an even share among the letters), until it reaches minTypings.
        std::sort(typings.rbegin(), typings.rend());
        typings.resize(std::max(typings.size(), kKeysToCompare), 0);
        const std::uint64_t have = typings[kKeysToCompare - 1];
        const double share =
            have > 0 && total > 0
                ? static_cast<double>(have) / static_cast<double>(total)
                : 1.0 / static_cast<double>(std::max<std::size_t>(letters.size(), 1));
        const double more = static_cast<double>(minTypings - std::min(have, minTypings)) / share;
        choice.moreTypingNeeded =
            std::max<std::uint64_t>(50, static_cast<std::uint64_t>(std::ceil(more / 50.0)) * 50);
        return choice;
    }
    double missSum = 0;
    double timeSum = 0;
    for (const Candidate& c : candidates) {
        missSum += c.missRate;
        timeSum += c.meanMs;
    }
    const double n = static_cast<double>(candidates.size());
    const double missAverage = missSum / n;
    const double timeAverage = timeSum / n;
    for (Candidate& c : candidates) {
        c.score = (missAverage > 0 ? c.missRate / missAverage : 1.0) +
                  (timeAverage > 0 ? c.meanMs / timeAverage : 1.0);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         return a.score != b.score ? a.score > b.score : a.ch < b.ch;
                     });
    // Weaker than the average key: a score above 2 (1 for misses, 1 for time). The weakest
    // key always counts, so a drill is never empty.
    for (const Candidate& c : candidates) {
        if (choice.keys.size() == count || (!choice.keys.empty() && c.score <= 2.0)) {
            break;
        }
        choice.keys.push_back(c.ch);
    }
    return choice;
}
