/*
 * Counts a run's correct and wrong keystrokes in tables kept per layout and turns them into
 * ordered figures on request. Hit and Miss both reach their tables through TablesFor; Hit also
 * feeds CountSwitch, which times changes between Latin and Cyrillic letters. previous_ and the
 * state of the last letter are shared by the layouts, so a pair or a change of script can span two
 * of them and is counted in the layout of its second character. Reset has to come between runs, or
 * the next run's first hit would be paired with the last one of the run before.
 */
#include "history/run_collector.h"

#include <algorithm>

#include "text/cp1251.h"

namespace {

// Keys sort by the first byte, then the second: 0x41 and 0x42 give 0x4142.
std::uint16_t PairKey(unsigned char high, unsigned char low) {
    return static_cast<std::uint16_t>(high << 8 | low);
}

}  // namespace

RunCollector::RunCollector() : tables_(static_cast<std::size_t>(LayoutCount())) {}

// Counts the keystroke as well as finding the table, so Hit and Miss call it once each, and
// Figures reads tables_ directly.
RunCollector::Tables& RunCollector::TablesFor(Layout layout) {
    Tables& tables = tables_[layout.index];
    ++tables.keystrokes;
    last_ = layout;
    return tables;
}

void RunCollector::Hit(unsigned char expected, std::uint32_t msSincePreviousCorrect,
                       Layout layout) {
    Tables& tables = TablesFor(layout);
    KeyTally& tally = tables.chars[expected];
    ++tally.hits;
    // The limit itself still counts: 10000 ms is timed, 10001 is not.
    const bool timed = previous_ >= 0 && msSincePreviousCorrect <= kLongestTimedMs;
    if (timed) {
        tally.timeMs += msSincePreviousCorrect;
        ++tally.timedHits;
    }
    if (previous_ >= 0) {
        KeyTally& pair = tables.pairs[PairKey(static_cast<unsigned char>(previous_), expected)];
        ++pair.hits;
        if (timed) {
            pair.timeMs += msSincePreviousCorrect;
            ++pair.timedHits;
        }
    }
    previous_ = expected;
    CountSwitch(tables, expected, msSincePreviousCorrect, timed);
}

void RunCollector::CountSwitch(Tables& tables, unsigned char expected, std::uint32_t ms,
                               bool timed) {
    const bool letter = Cp1251Upper(expected) != Cp1251Lower(expected);
    // Time builds up over characters that are not letters too: a Latin letter, a space 200 ms
    // later and a Cyrillic letter 300 ms after that make a switch of 500 ms.
    sinceLetterMs_ += ms;
    sinceLetterTimed_ = sinceLetterTimed_ && timed;
    if (!letter) return;
    const int script = expected < 0x80 ? 1 : 2;
    if (lastScript_ != 0 && script != lastScript_) {
        ++tables.switches.hits;
        if (sinceLetterTimed_) {
            tables.switches.timeMs += sinceLetterMs_;
            ++tables.switches.timedHits;
        }
    }
    lastScript_ = script;
    sinceLetterMs_ = 0;
    sinceLetterTimed_ = true;
}

// previous_ is left alone, so the next try at the same character still belongs to the same pair.
void RunCollector::Miss(unsigned char expected, unsigned char typed, Layout layout) {
    Tables& tables = TablesFor(layout);
    ++tables.chars[expected].misses;
    ++tables.typos[PairKey(expected, typed)];
    if (previous_ >= 0) {
        ++tables.pairs[PairKey(static_cast<unsigned char>(previous_), expected)].misses;
    }
}

RunFigures RunCollector::Figures(Layout layout) const {
    const Tables& tables = tables_[layout.index];
    RunFigures figures;
    figures.layout = layout;
    std::array<int, 256> indexOf;
    indexOf.fill(-1);
    for (int c = 0; c < 256; ++c) {
        const KeyTally& tally = tables.chars[static_cast<std::size_t>(c)];
        if (tally.Typings() == 0) continue;
        indexOf[static_cast<std::size_t>(c)] = static_cast<int>(figures.chars.size());
        figures.chars.push_back({static_cast<unsigned char>(c), tally, {}});
    }
    tables.typos.ForEach([&](std::uint16_t key, std::uint32_t count) {
        // This relies on Typings counting misses: Miss raises the expected character's misses
        // along with each typo, so that character already has its entry in figures.chars.
        const int index = indexOf[key >> 8];
        figures.chars[static_cast<std::size_t>(index)].typedInstead.emplace_back(
            static_cast<unsigned char>(key & 0xFF), count);
    });
    for (CharFigures& c : figures.chars) std::sort(c.typedInstead.begin(), c.typedInstead.end());

    figures.pairs.reserve(tables.pairs.size());
    tables.pairs.ForEach([&](std::uint16_t key, const KeyTally& tally) {
        figures.pairs.push_back(
            {static_cast<unsigned char>(key >> 8), static_cast<unsigned char>(key & 0xFF), tally});
    });
    std::sort(figures.pairs.begin(), figures.pairs.end(),
              [](const PairStats& a, const PairStats& b) {
                  return PairKey(a.previous, a.ch) < PairKey(b.previous, b.ch);
              });
    figures.switches = tables.switches;
    return figures;
}

std::vector<RunFigures> RunCollector::FiguresByLayout() const {
    std::vector<RunFigures> all;
    for (int i = 0; i < LayoutCount(); ++i) {
        if (tables_[LayoutAt(i).index].keystrokes != 0) all.push_back(Figures(LayoutAt(i)));
    }
    return all;
}

std::optional<Layout> RunCollector::MostTyped() const {
    if (!last_) return std::nullopt;
    // On a tie the layout typed in last wins.
    Layout most = *last_;
    for (int i = 0; i < LayoutCount(); ++i) {
        // Strictly more: with 40 keystrokes in each of two layouts, the starting one, last_,
        // stands.
        if (tables_[LayoutAt(i).index].keystrokes > tables_[most.index].keystrokes) {
            most = LayoutAt(i);
        }
    }
    return most;
}

void RunCollector::Reset() {
    for (Tables& tables : tables_) {
        tables.chars.fill(KeyTally{});
        tables.typos.Clear();
        tables.pairs.Clear();
        tables.keystrokes = 0;
        tables.switches = {};
    }
    previous_ = -1;
    lastScript_ = 0;
    sinceLetterMs_ = 0;
    sinceLetterTimed_ = true;
    last_.reset();
}
