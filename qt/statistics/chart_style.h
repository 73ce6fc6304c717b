#pragma once

#include <QColor>
#include <QPalette>

#include "history/chart_ticks.h"

class QChart;
class QDateTimeAxis;
class QValueAxis;

// Charts and the heat map follow the desktop's palette, light or dark.

// True when the palette's window is darker than its text.
bool IsDarkPalette(const QPalette& palette);

// The built-in light or dark theme by the palette's lightness, then the palette's own base and
// text colours over it, so a chart sits in the window like any other widget; its fonts and
// margins at `zoom` times the theme's.
void StyleChart(QChart* chart, const QPalette& palette, double zoom);

// The colours of the speed and error-share series and of the limits drawn over them: mid tones
// that stand out on white and on near-black alike.
QColor SpeedColor();
QColor ErrorColor();
QColor LimitColor(const QPalette& palette);

// The contrast ratio of two colours by their relative luminance: 1 for the same, 21 for black
// on white; text wants 4.5 at least.
double Contrast(const QColor& a, const QColor& b);

// Puts the axis on round ticks: its range, one tick a step, labels with the decimals they need.
void ApplyTicks(QValueAxis* axis, const ValueTicks& ticks);
// The same for a time axis; labels by the time of day, the date, or both.
void ApplyTicks(QDateTimeAxis* axis, const TimeTicks& ticks);

// A miss rate (0..1) on the cividis scale, which colour-blind eyes tell apart: dark blue at none,
// grey at half of `kRedMissRate`, yellow from it on. Legends over it take black or white,
// whichever stands out more (LegendColorOn).
inline constexpr double kRedMissRate = 0.10;
QColor HeatColor(double missRate);
// A key's time against the learner's median on the same scale: dark blue at the median or
// faster, grey at half of `kRedSlowerBy` above it, yellow from it on.
inline constexpr double kRedSlowerBy = 0.50;
QColor SpeedHeatColor(double slowerBy);
// Black or white, whichever reads better on `fill`.
QColor LegendColorOn(const QColor& fill);
