#pragma once

#include <QWidget>

#include <optional>

#include "practice/standing.h"
#include "practice/week_summary.h"

class QGridLayout;
class QLabel;

// This week against the last, in a small table: speed, errors, time practised and runs, then
// the keys that went better, and where the learner stands beside adult typists.
class WeekSummaryView : public QWidget {
  public:
    enum Row { kThisWeek = 1, kLastWeek = 2 };
    enum Column { kSpeed = 1, kErrors, kTime, kRuns };

    explicit WeekSummaryView(QWidget* parent);

    // `target`: the speed and error share the lessons ask for, a child's measure beside the
    // adults' figures.
    void Show(const WeekSummary& summary, std::optional<StandingTarget> target = std::nullopt);

    QString Cell(int row, int column) const;
    // What a screen reader says of the summary in focus: each week's figures, then the keys.
    QString SpokenText() const;
    QLabel* title() const { return title_; }
    QLabel* improved() const { return improved_; }
    // This week's speed and error share beside published figures for adult typists.
    QLabel* standing() const { return standing_; }

  private:
    QLabel* title_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLabel* improved_ = nullptr;
    QLabel* standing_ = nullptr;
};
