/*
 * Compares a profile's last seven days with the seven before: run totals for each week, and the
 * keys that got faster or were missed less. SummariseWeeks fetches the totals first and goes on to
 * the key figures only when both weeks have counted runs. KeysOfEveryLayout gathers those figures
 * for each week, and ImprovedKeys matches the two lists by character.
 */
#include "practice/week_summary.h"

#include <algorithm>
#include <cstddef>

#include "practice/weak_spots.h"

namespace {

// Every layout's figures, one character's summed (a full stop is one character whichever
// layout typed it), letters merged across case.
std::vector<KeyStats> KeysOfEveryLayout(const RunQueries& history, std::string_view profileKey,
                                        std::int64_t from, std::int64_t until) {
    std::vector<KeyStats> keys;
    for (int i = 0; i < LayoutCount(); ++i) {
        const std::vector<KeyStats> typed =
            history.KeyStatisticsBetween(profileKey, LayoutAt(i), from, until);
        keys.insert(keys.end(), typed.begin(), typed.end());
    }
    return MergedByLetter(keys);
}

// Both conditions must hold: from 6 % to 3 % counts, while from 1.2 % to 0.6 % is halved but falls
// by less than a point.
bool MissesFewer(const KeyTally& before, const KeyTally& after) {
    const double was = before.MissRate();
    const double is = after.MissRate();
    return is <= was * 2 / 3 && was - is >= 0.01 - 1e-12;
}

// A key without a mean time in either period is not faster. From 200 ms, 180 is enough; the small
// tolerance absorbs rounding at that limit.
bool Faster(const KeyTally& before, const KeyTally& after) {
    const auto was = before.MeanHitMs();
    const auto is = after.MeanHitMs();
    return was && is && *is <= *was * (1 - kFasterBy) + 1e-9;
}

}  // namespace

std::vector<ImprovedKey> ImprovedKeys(const std::vector<KeyStats>& before,
                                      const std::vector<KeyStats>& after,
                                      std::uint64_t minTypings) {
    std::vector<ImprovedKey> improved;
    const std::vector<KeyStats> was = MergedByLetter(before);
    const std::vector<KeyStats> is = MergedByLetter(after);
    // Both come in character order.
    auto w = was.begin();
    // `w` only moves forward, so one pass over both lists is enough; unsorted input would lose
    // matches.
    for (const KeyStats& now : is) {
        while (w != was.end() && w->ch < now.ch) ++w;
        // A key absent from the earlier period has nothing to be compared with.
        if (w == was.end() || w->ch != now.ch) continue;
        if (w->tally.Typings() < minTypings || now.tally.Typings() < minTypings) continue;
        const ImprovedKey key{now.ch, Faster(w->tally, now.tally),
                              MissesFewer(w->tally, now.tally)};
        if (key.faster || key.fewerMisses) improved.push_back(key);
    }
    return improved;
}

WeekSummary SummariseWeeks(const RunQueries& history, std::string_view profileKey, std::int64_t now,
                           std::uint64_t minTypings) {
    WeekSummary summary;
    summary.now = now;
    const std::int64_t weekAgo = now - kWeekSeconds;
    const std::int64_t twoWeeksAgo = weekAgo - kWeekSeconds;
    // A run finished this very second belongs to this week.
    summary.thisWeek = history.Totals(profileKey, weekAgo, now + 1, kShortestCountedRun);
    summary.lastWeek = history.Totals(profileKey, twoWeeksAgo, weekAgo, kShortestCountedRun);
    // Key figures are asked for without kShortestCountedRun, which limits the totals alone.
    if (summary.thisWeek.runs > 0 && summary.lastWeek.runs > 0) {
        summary.improved =
            ImprovedKeys(KeysOfEveryLayout(history, profileKey, twoWeeksAgo, weekAgo),
                         KeysOfEveryLayout(history, profileKey, weekAgo, now + 1), minTypings);
    }
    return summary;
}
