#pragma once

#include <QList>
#include <optional>
#include <vector>

#include "history/run_figures.h"
#include "qt/statistics/lazy_page.h"

class ChartOrTable;
class KeyFigures;
class KeyFiguresBar;
class QBarSet;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QTableWidget;
class QValueAxis;

// Each finger's share of misses as bars, each with its figure written past its end, and the
// ten slowest and most missed keys and letter pairs among those typed often enough to judge;
// the slow keys by how much slower than the learner's median they are; beneath, the weak pairs
// (as a drill takes them) with their figures against the median pair.
class FingersPage : public LazyPage {
  public:
    FingersPage(KeyFigures& figures, QWidget* parent);

    QBarSet* fingerRates() const { return fingerRates_; }
    QChart* chart() const { return chart_; }
    QValueAxis* rateAxis() const { return rateAxis_; }
    // The figures at the bars' ends, from the top bar (left little finger) down.
    const QList<QGraphicsSimpleTextItem*>& barLabels() const { return barLabels_; }
    QTableWidget* slowestKeys() const { return slowestKeys_; }
    QTableWidget* missedKeys() const { return missedKeys_; }
    QTableWidget* slowestPairs() const { return slowestPairs_; }
    QTableWidget* missedPairs() const { return missedPairs_; }
    QLabel* note() const { return note_; }
    QLabel* weakPairs() const { return weakPairs_; }
    // The switch of layout at a change of language, against the median key.
    QLabel* switches() const { return switches_; }
    // The finger chart, or the table of its bars.
    ChartOrTable* chartOrTable() const { return chartOrTable_; }
    // True when the chart stands beside the tables, false when above them.
    bool SideBySide() const;

  protected:
    void Refresh() override;
    void Zoomed() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QChartView* MakeChart();
    void Style();
    void PlaceBarLabels();
    void ShowNote(std::optional<double> medianMs);
    void ShowWeakPairs(const std::vector<PairStats>& pairs);
    void ShowSwitches(std::optional<double> medianMs);
    // Chart beside or above the tables by the page's width; `always` sizes the page anew even
    // when the choice stays.
    void Arrange(int width, bool always);
    QList<QTableWidget*> Tables() const;

    KeyFigures& figures_;
    KeyFiguresBar* bar_ = nullptr;
    QChart* chart_ = nullptr;
    QBarSet* fingerRates_ = nullptr;
    QValueAxis* rateAxis_ = nullptr;
    QList<QGraphicsSimpleTextItem*> barLabels_;  // in the order of the bar set
    QChartView* view_ = nullptr;
    ChartOrTable* chartOrTable_ = nullptr;
    QBoxLayout* row_ = nullptr;
    QGridLayout* tables_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* weakPairs_ = nullptr;
    QLabel* switches_ = nullptr;
    QTableWidget* slowestKeys_ = nullptr;
    QTableWidget* missedKeys_ = nullptr;
    QTableWidget* slowestPairs_ = nullptr;
    QTableWidget* missedPairs_ = nullptr;
};
