#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// Contrast between colours as the eye sees it: a ratio of 1 (the same) to 21 (black on white).
// Header only: the statistics module links none of the main window's code.

inline double RelativeLuminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least a text must stand out from what it is drawn on.
inline constexpr double kReadableContrast = 4.5;
// The least the edge of a shape that means something (a swatch) must stand out.
inline constexpr double kShapeContrast = 3.0;

// Whether black stands out from `background` more than white does.
inline bool IsLight(const QColor& background) {
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background);
}

// `colour` as it shows over an opaque `background`.
inline QColor Over(const QColor& colour, const QColor& background) {
    const double a = colour.alphaF();
    const auto mix = [a](int over, int under) {
        return static_cast<int>(std::lround(over * a + under * (1 - a)));
    };
    return {mix(colour.red(), background.red()), mix(colour.green(), background.green()),
            mix(colour.blue(), background.blue())};
}

// `wanted` where it stands out `least` from `background`; else `wanted` (as it shows there) taken
// towards black or white, whichever stands out, just far enough to.
inline QColor ReadableOn(const QColor& wanted, const QColor& background,
                         double least = kReadableContrast) {
    const QColor shown = Over(wanted, background);
    if (ContrastRatio(shown, background) >= least) {
        return wanted;
    }
    const QColor end = IsLight(background) ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 20; ++step) {
        const double f = step / 20.0;
        const auto mix = [f](int from, int to) {
            return static_cast<int>(std::lround(from + (to - from) * f));
        };
        const QColor mixed(mix(shown.red(), end.red()), mix(shown.green(), end.green()),
                           mix(shown.blue(), end.blue()));
        if (ContrastRatio(mixed, background) >= least) {
            return mixed;
        }
    }
    return end;
}
