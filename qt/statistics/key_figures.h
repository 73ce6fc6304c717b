#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/run_queries.h"

// The per-key and per-pair figures of one profile for the chosen layout and period, read from
// the history when first asked for after a choice, and shared by the pages that show them.
class KeyFigures : public QObject {
    Q_OBJECT
  public:
    enum class Period { kAllTime, kLast30Days, kLast7Days };

    KeyFigures(const RunQueries& history, std::string profileKey, Layout layout, QObject* parent);

    Layout layout() const { return layout_; }
    Period period() const { return period_; }
    void SetLayout(Layout layout);
    void SetPeriod(Period period);
    // Forgets what was read, for the history has changed; says nothing to the pages.
    void Forget();

    // Throw what the history throws.
    const std::vector<KeyStats>& Keys();
    const std::vector<PairStats>& Pairs();
    const std::vector<Confusion>& Confusions();
    // The changes of language inside texts, every layout together.
    const KeyTally& Switches();

  signals:
    void Changed();

  private:
    std::optional<std::int64_t> Since() const;

    const RunQueries& history_;
    const std::string profileKey_;
    Layout layout_;
    Period period_ = Period::kAllTime;
    std::optional<std::vector<KeyStats>> keys_;
    std::optional<std::vector<PairStats>> pairs_;
    std::optional<std::vector<Confusion>> confusions_;
    std::optional<KeyTally> switches_;
};
