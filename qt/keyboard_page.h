#pragma once

#include "qt/lazy_page.h"

class KeyFigures;
class KeyFiguresBar;
class KeyHeatMap;

// The heat map of one layout and period, with their choices above it.
class KeyboardPage : public LazyPage {
  public:
    KeyboardPage(KeyFigures& figures, QWidget* parent);

    KeyFiguresBar* bar() const { return bar_; }
    KeyHeatMap* heatMap() const { return heatMap_; }

  protected:
    void Refresh() override;

  private:
    KeyFigures& figures_;
    KeyFiguresBar* bar_ = nullptr;
    KeyHeatMap* heatMap_ = nullptr;
};
