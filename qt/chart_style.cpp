#include "qt/chart_style.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <algorithm>
#include <cmath>

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

void StyleChart(QChart* chart, const QPalette& palette) {
    chart->setTheme(IsDarkPalette(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor grid = palette.color(QPalette::Mid);
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->setBackgroundRoundness(0);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(grid);
    }
}

QColor SpeedColor() { return QColor(0x2f, 0x80, 0xd0); }

QColor ErrorColor() { return QColor(0xe0, 0x6c, 0x1a); }

QColor LimitColor(const QPalette& palette) {
    return IsDarkPalette(palette) ? QColor(0xe8, 0x5a, 0x5a) : QColor(0xc0, 0x20, 0x20);
}

QColor HeatColor(double missRate) {
    const double t = std::clamp(missRate / kRedMissRate, 0.0, 1.0);
    // Hue from 120° (green) to 0° (red); yellow in the middle is pulled a little darker so it
    // does not glare beside the others.
    const double hue = 120.0 * (1.0 - t) / 360.0;
    const double value = 0.88 - 0.08 * (1.0 - std::abs(2.0 * t - 1.0));
    return QColor::fromHsvF(static_cast<float>(hue), 0.70F, static_cast<float>(value));
}
