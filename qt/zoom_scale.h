#pragma once

#include <QFont>
#include <QRect>
#include <algorithm>
#include <cmath>

// Sizes at 100 % taken to a zoom `factor`, shared by the main window and the statistics module
// (which links none of the main window's code).

// A length in pixels, rounded; never below 1 when it was above 0.
inline int Scaled(int pixels, double factor) {
    const int scaled = static_cast<int>(std::lround(pixels * factor));
    return pixels > 0 ? std::max(1, scaled) : scaled;
}

// A rectangle at 100 % scaled by `factor`, its edges rounded, so neighbours stay neighbours.
inline QRect ScaledRect(const QRect& rect, double factor) {
    const auto at = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
    const int left = at(rect.left());
    const int top = at(rect.top());
    return {left, top, at(rect.left() + rect.width()) - left, at(rect.top() + rect.height()) - top};
}

// A font in pixels or points at `factor` of its size; the font itself at 1.
inline QFont ScaledFont(const QFont& font, double factor) {
    if (factor == 1.0) return font;
    QFont scaled = font;
    if (font.pixelSize() > 0) {
        scaled.setPixelSize(Scaled(font.pixelSize(), factor));
    } else {
        scaled.setPointSizeF(font.pointSizeF() * factor);
    }
    return scaled;
}
