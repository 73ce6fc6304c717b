#pragma once

#include "qt/lazy_page.h"

class KeyFigures;
class KeyFiguresBar;
class QBarSet;
class QChart;
class QChartView;
class QTableWidget;
class QValueAxis;

// Each finger's share of misses as bars, and the ten slowest and most missed keys and letter
// pairs among those typed often enough to judge.
class FingersPage : public LazyPage {
  public:
    FingersPage(KeyFigures& figures, QWidget* parent);

    QBarSet* fingerRates() const { return fingerRates_; }
    QTableWidget* slowestKeys() const { return slowestKeys_; }
    QTableWidget* missedKeys() const { return missedKeys_; }
    QTableWidget* slowestPairs() const { return slowestPairs_; }
    QTableWidget* missedPairs() const { return missedPairs_; }

  protected:
    void Refresh() override;
    void changeEvent(QEvent* event) override;

  private:
    QChartView* MakeChart();
    void Style();

    KeyFigures& figures_;
    KeyFiguresBar* bar_ = nullptr;
    QChart* chart_ = nullptr;
    QBarSet* fingerRates_ = nullptr;
    QValueAxis* rateAxis_ = nullptr;
    QTableWidget* slowestKeys_ = nullptr;
    QTableWidget* missedKeys_ = nullptr;
    QTableWidget* slowestPairs_ = nullptr;
    QTableWidget* missedPairs_ = nullptr;
};
