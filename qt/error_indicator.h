#pragma once

#include <QWidget>
#include <functional>

#include "app/tform1.h"

// The error indicator's place in the menu bar: a surface over the bar from the end of the last
// menu item on, standing for the item N4. Whenever it is painted, the draw handler of the logic
// says what to draw, relative to the item's rectangle at the surface's left edge.
class ErrorIndicator : public QWidget {
  public:
    using DrawHandler = std::function<IndicatorDrawing(const TRect&)>;
    ErrorIndicator(QWidget* menuBar, DrawHandler draw);

    // The rectangle standing for the item, in the surface's coordinates.
    TRect ItemRect() const { return {0, 0, kItemWidth, height()}; }
    static constexpr int kItemWidth = 20;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DrawHandler draw_;
};
