/*
 * Gives the charts and the heat map colours, fonts, margins and axis ticks that suit the palette
 * and the zoom. StyleChart works in a fixed order: the theme by the palette's lightness, then
 * scaled fonts, then the palette's colours over both. HeatColor and SpeedHeatColor divide a figure
 * by its ceiling and hand the share to ScaleColor, which clamps it and blends between fixed stops.
 * LegendColorOn picks its colour by Contrast, which rests on Luminance.
 */
#include "qt/statistics/chart_style.h"

#include <QAbstractAxis>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QValueAxis>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>

#include "qt/zoom_scale.h"

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

namespace {

// The chart's fonts at `zoom` times the theme's. A theme sets its fonts only when it changes,
// so each theme's are kept on the chart the first time it is seen, before they are scaled.
void ZoomFonts(QChart* chart, double zoom) {
    const QByteArray key = "tappalundoThemeFonts" + QByteArray::number(chart->theme());
    const QList<QAbstractAxis*> axes = chart->axes();
    // Scaling starts from these stored fonts each time: a font scaled by 1.5 on two calls in a row
    // would otherwise grow 2.25 times.
    QVariantList fonts = chart->property(key.constData()).toList();
    if (fonts.isEmpty()) {
        // The list holds the title and legend fonts, then a labels and title pair for each axis,
        // so axis 1 has its fonts at 4 and 5.
        fonts << chart->titleFont() << chart->legend()->font();
        for (const QAbstractAxis* axis : axes) fonts << axis->labelsFont() << axis->titleFont();
        chart->setProperty(key.constData(), fonts);
    }
    const auto at = [&](qsizetype i) { return ScaledFont(fonts.at(i).value<QFont>(), zoom); };
    chart->setTitleFont(at(0));
    chart->legend()->setFont(at(1));
    for (qsizetype i = 0; i < axes.size() && 3 + 2 * i < fonts.size(); ++i) {
        axes[i]->setLabelsFont(at(2 + 2 * i));
        axes[i]->setTitleFont(at(3 + 2 * i));
    }
}

}  // namespace

void StyleChart(QChart* chart, const QPalette& palette, double zoom) {
    // Has to come first: setting a theme replaces the fonts and colours set below.
    chart->setTheme(IsDarkPalette(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    ZoomFonts(chart, zoom);
    const int margin = Scaled(4, zoom);
    chart->setMargins(QMargins(margin, margin, margin, margin));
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

namespace {

double Luminance(const QColor& c) {
    // Undoes the sRGB gamma, since the weights below apply to linear light; they add up to 1,
    // which puts white at 1 and black at 0.
    const auto linear = [](float v) {
        return v <= 0.03928F ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Cividis, a scale colour-blind eyes read alike: 0 dark blue, 0.5 grey, 1 yellow; its lightness
// rises evenly, so an order of keys reads the same in grey.
QColor ScaleColor(double t) {
    static constexpr std::array<std::array<double, 3>, 5> kStops{{
        {0x00, 0x20, 0x4D},
        {0x41, 0x4D, 0x6B},
        {0x7C, 0x7B, 0x78},
        {0xBC, 0xAF, 0x6F},
        {0xFF, 0xEA, 0x46},
    }};
    // With five stops, t = 0.6 lands at 2.4: i is 2, f is 0.4, and red between 124 and 188 comes
    // to 124 + 64 * 0.4, rounded to 150.
    const double at = std::clamp(t, 0.0, 1.0) * (kStops.size() - 1);
    // Holds i at 3 for t = 1, so that i + 1 stays inside the table; f is then 1 and gives the last
    // stop.
    const std::size_t i = std::min(static_cast<std::size_t>(at), kStops.size() - 2);
    const double f = at - static_cast<double>(i);
    const auto mix = [&](int c) {
        return static_cast<int>(std::lround(kStops[i][c] + (kStops[i + 1][c] - kStops[i][c]) * f));
    };
    return QColor(mix(0), mix(1), mix(2));
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Lighter over darker, so the order of the arguments does not matter; the 0.05 keeps black
    // from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ApplyTicks(QValueAxis* axis, const ValueTicks& ticks) {
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(ticks.low, ticks.high);
    // Qt counts the ticks at both ends: 4 intervals need 5 ticks.
    axis->setTickCount(ticks.intervals + 1);
    axis->setMinorTickCount(0);
    axis->setLabelFormat(QString("%.%1f").arg(ticks.decimals));
}

void ApplyTicks(QDateTimeAxis* axis, const TimeTicks& ticks) {
    axis->setRange(QDateTime::fromSecsSinceEpoch(ticks.from),
                   QDateTime::fromSecsSinceEpoch(ticks.to));
    axis->setTickCount(ticks.intervals + 1);
    switch (ticks.labels) {
        case TimeLabels::kTimeOfDay:
            axis->setFormat("HH:mm");
            break;
        case TimeLabels::kDayAndTime:
            axis->setFormat("dd.MM HH:mm");
            break;
        case TimeLabels::kDate:
            axis->setFormat("dd.MM.yy");
            break;
    }
}

QColor HeatColor(double missRate) { return ScaleColor(missRate / kRedMissRate); }

// A key faster than the median has a negative share, which ScaleColor clamps to 0.
QColor SpeedHeatColor(double slowerBy) { return ScaleColor(slowerBy / kRedSlowerBy); }

QColor LegendColorOn(const QColor& fill) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return Contrast(black, fill) >= Contrast(white, fill) ? black : white;
}
