#pragma once

#include <array>

#include "keyboard/keyboard_view.h"
#include "run/rect.h"

// What the error indicator's draw handler paints: the caption "ошибки" with its top-left
// corner at `caption`, then the 20 dots, each the ellipse inscribed in its rectangle.
struct IndicatorDrawing {
    bool visible = false;  // nothing is drawn before the window's first activation
    int captionX = 0;
    int captionY = 0;
    struct Dot {
        TRect rect;
        TColor brush;
        TColor pen;
    };
    std::array<Dot, 20> dots{};
};

// Where the indicator's dots and caption stand in the menu bar: the first dot follows the
// item's rectangle at every draw with no dot filled, the others are placed from it when the
// window is activated.
class IndicatorLayout {
  public:
    // The window was activated: the dots are placed again from the first one.
    void Activate();
    // What to draw for `level` red dots in the item's rectangle.
    IndicatorDrawing Draw(const TRect& item, int level);

  private:
    std::array<TRect, 21> rects_{};  // dots 0..19, then the caption's place; zero until drawn
};
