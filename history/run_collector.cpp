#include "history/run_collector.h"

#include <algorithm>

namespace {

std::uint16_t PairKey(unsigned char high, unsigned char low) {
    return static_cast<std::uint16_t>(high << 8 | low);
}

}  // namespace

// Sized for a lesson of the course: about 60 characters, 300 pairs, a few dozen kinds of typo.
RunCollector::RunCollector() : typos_(128), pairs_(1024) {}

void RunCollector::Hit(unsigned char expected, std::uint32_t msSincePreviousCorrect) {
    KeyTally& tally = chars_[expected];
    ++tally.hits;
    const bool timed = previous_ >= 0 && msSincePreviousCorrect <= kLongestTimedMs;
    if (timed) {
        tally.timeMs += msSincePreviousCorrect;
        ++tally.timedHits;
    }
    if (previous_ >= 0) {
        KeyTally& pair = pairs_[PairKey(static_cast<unsigned char>(previous_), expected)];
        ++pair.hits;
        if (timed) {
            pair.timeMs += msSincePreviousCorrect;
            ++pair.timedHits;
        }
    }
    previous_ = expected;
}

void RunCollector::Miss(unsigned char expected, unsigned char typed) {
    ++chars_[expected].misses;
    ++typos_[PairKey(expected, typed)];
    if (previous_ >= 0) {
        ++pairs_[PairKey(static_cast<unsigned char>(previous_), expected)].misses;
    }
}

RunFigures RunCollector::Figures() const {
    RunFigures figures;
    std::array<int, 256> indexOf;
    indexOf.fill(-1);
    for (int c = 0; c < 256; ++c) {
        const KeyTally& tally = chars_[static_cast<std::size_t>(c)];
        if (tally.Typings() == 0) continue;
        indexOf[static_cast<std::size_t>(c)] = static_cast<int>(figures.chars.size());
        figures.chars.push_back({static_cast<unsigned char>(c), tally, {}});
    }
    typos_.ForEach([&](std::uint16_t key, std::uint32_t count) {
        const int index = indexOf[key >> 8];
        figures.chars[static_cast<std::size_t>(index)].typedInstead.emplace_back(
            static_cast<unsigned char>(key & 0xFF), count);
    });
    for (CharFigures& c : figures.chars) std::sort(c.typedInstead.begin(), c.typedInstead.end());

    figures.pairs.reserve(pairs_.size());
    pairs_.ForEach([&](std::uint16_t key, const KeyTally& tally) {
        figures.pairs.push_back(
            {static_cast<unsigned char>(key >> 8), static_cast<unsigned char>(key & 0xFF), tally});
    });
    std::sort(figures.pairs.begin(), figures.pairs.end(),
              [](const PairStats& a, const PairStats& b) {
                  return PairKey(a.previous, a.ch) < PairKey(b.previous, b.ch);
              });
    return figures;
}

void RunCollector::Reset() {
    chars_.fill(KeyTally{});
    typos_.Clear();
    pairs_.Clear();
    previous_ = -1;
}
