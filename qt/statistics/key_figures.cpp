/*
 * Reads one profile's figures lazily: an accessor fills its cache on the first call and returns a
 * reference into it. A changed layout or period empties the four caches before Changed goes out,
 * so a listener that reads again gets figures of the new choice.
 */
#include "qt/statistics/key_figures.h"

#include <QDateTime>
#include <utility>

KeyFigures::KeyFigures(const RunQueries& history, std::string profileKey, Layout layout,
                       QObject* parent)
    : QObject(parent), history_(history), profileKey_(std::move(profileKey)), layout_(layout) {}

void KeyFigures::SetLayout(Layout layout) {
    if (layout != layout_) {
        layout_ = layout;
        Forget();
        emit Changed();
    }
}

void KeyFigures::SetPeriod(Period period) {
    if (period != period_) {
        period_ = period;
        Forget();
        emit Changed();
    }
}

// Destroys the cached vectors, so a reference taken from Keys() or Pairs() earlier must not be
// used after this.
void KeyFigures::Forget() {
    keys_.reset();
    pairs_.reset();
    confusions_.reset();
    switches_.reset();
}

std::optional<std::int64_t> KeyFigures::Since() const {
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    switch (period_) {
        case Period::kLast30Days:
            // Counted back from this very second, not from midnight.
            return now - 30 * 86'400;
        case Period::kLast7Days:
            return now - 7 * 86'400;
        case Period::kAllTime:
            break;
    }
    return std::nullopt;
}

const std::vector<KeyStats>& KeyFigures::Keys() {
    // If the query throws, the cache stays empty and the next call asks again.
    if (!keys_) keys_ = history_.KeyStatistics(profileKey_, layout_, Since());
    return *keys_;
}

const std::vector<PairStats>& KeyFigures::Pairs() {
    if (!pairs_) pairs_ = history_.PairStatistics(profileKey_, layout_, Since());
    return *pairs_;
}

const KeyTally& KeyFigures::Switches() {
    if (!switches_) switches_ = history_.Switches(profileKey_, Since());
    return *switches_;
}

const std::vector<Confusion>& KeyFigures::Confusions() {
    if (!confusions_) confusions_ = history_.Confusions(profileKey_, layout_, Since());
    return *confusions_;
}
