#pragma once

#include <QWidget>
#include <functional>

#include "run/error_indicator.h"

// The error indicator's place in the menu bar: a surface over the bar from the end of the last
// menu item on, standing for the item N4. Whenever it is painted, the draw handler of the logic
// says what to draw, relative to the item's rectangle at the surface's left edge.
class ErrorIndicator : public QWidget {
  public:
    using DrawHandler = std::function<IndicatorDrawing(const TRect&)>;
    ErrorIndicator(QWidget* menuBar, DrawHandler draw);

    // Runs once, just after the first paint: the dots are laid out from the item's place only
    // once a draw has taken it, so the window's first activation waits for it.
    void SetOnFirstPaint(std::function<void()> handler) { onFirstPaint_ = std::move(handler); }
    bool Painted() const { return painted_; }

    // The rectangle standing for the item, in the surface's coordinates at 100 %.
    TRect ItemRect() const;
    // The window's zoom: the drawing at 100 % is scaled by `factor`.
    void SetZoom(double factor);
    static constexpr int kItemWidth = 20;
    // How many dots are filled, for a screen reader; true when it grew.
    bool SetLevel(int level);
    int Level() const { return level_; }
    // A screen reader finds no widget in the menu bar, only its items: the dots are read
    // through an invisible stand-in among `parent`'s controls ("ErrorDots").
    void ExposeIn(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DrawHandler draw_;
    std::function<void()> onFirstPaint_;
    bool painted_ = false;
    double zoom_ = 1.0;
    int level_ = 0;
    QWidget* standIn_ = nullptr;
};

// The error indicator's stand-in for a screen reader.
class ErrorDotsStandIn : public QWidget {
  public:
    ErrorDotsStandIn(QWidget* parent, const ErrorIndicator* indicator);
    int Level() const { return indicator_->Level(); }

  private:
    const ErrorIndicator* indicator_;
};
