#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

#include "qt/zoom_scale.h"

class QWidget;

// Scales a window built at fixed pixel places: every child's place and size, every font set
// on a widget and every button's icon, from what they were at 100 %. Widgets that paint
// themselves scale their drawing to their size; at 100 % nothing moves by a pixel.
class WindowZoom {
  public:
    // Remembers the window's font and, below `root`, every widget but those in `skip`.
    WindowZoom(QWidget& window, QWidget& root, const std::vector<QWidget*>& skip);

    // `percent` of the 100 % size.
    void Apply(int percent);
    int Percent() const { return percent_; }
    // The window's font at 100 %.
    const QFont& NormalFont() const { return windowKept_.font; }

  private:
    struct Kept {
        QPointer<QWidget> widget;
        QRect rect;
        bool hasFont;
        QFont font;
        QSize iconSize;
    };
    Kept Remember(QWidget* widget) const;

    QWidget& window_;
    QWidget& root_;
    Kept windowKept_;
    Kept rootKept_;
    std::vector<Kept> kept_;
    int percent_ = 100;
};
