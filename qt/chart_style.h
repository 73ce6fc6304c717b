#pragma once

#include <QColor>
#include <QPalette>

class QChart;

// Charts and the heat map follow the desktop's palette, light or dark.

// True when the palette's window is darker than its text.
bool IsDarkPalette(const QPalette& palette);

// The built-in light or dark theme by the palette's lightness, then the palette's own base and
// text colours over it, so a chart sits in the window like any other widget.
void StyleChart(QChart* chart, const QPalette& palette);

// The colours of the speed and error-share series and of the limits drawn over them: mid tones
// that stand out on white and on near-black alike.
QColor SpeedColor();
QColor ErrorColor();
QColor LimitColor(const QPalette& palette);

// A miss rate (0..1) on the green-to-red scale: green at none, yellow at half of `kRedMissRate`,
// red from it on. Bright enough for black legends on any palette.
inline constexpr double kRedMissRate = 0.10;
QColor HeatColor(double missRate);
