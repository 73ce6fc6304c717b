#pragma once

#include "qt/statistics/lazy_page.h"

class ChartOrTable;
class KeyFigures;
class KeyFiguresBar;
class KeyHeatMap;
class QLabel;
class QRadioButton;

// The heat map of one layout and period, with their choices above it and the choice of what
// it shows: misses or speed.
class KeyboardPage : public LazyPage {
  public:
    KeyboardPage(KeyFigures& figures, QWidget* parent);

    KeyFiguresBar* bar() const { return bar_; }
    KeyHeatMap* heatMap() const { return heatMap_; }
    QRadioButton* missesButton() const { return misses_; }
    QRadioButton* speedButton() const { return speed_; }
    QLabel* hint() const { return hint_; }
    // The keys most often typed in place of another, and what was typed.
    QLabel* confusions() const { return confusions_; }
    // The heat map, or the table of its keys.
    ChartOrTable* chartOrTable() const { return chartOrTable_; }

  protected:
    void Refresh() override;
    void Zoomed() override;

  private:
    void ShowHint();
    void ShowTable();
    void ShowConfusions();

    KeyFigures& figures_;
    KeyFiguresBar* bar_ = nullptr;
    KeyHeatMap* heatMap_ = nullptr;
    QRadioButton* misses_ = nullptr;
    QRadioButton* speed_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* confusions_ = nullptr;
    ChartOrTable* chartOrTable_ = nullptr;
};
