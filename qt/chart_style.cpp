/*
 * Gives charts their colours and axis ticks. StyleChart derives light or dark colours from the
 * widget palette, the ApplyTicks overloads carry ready-made tick values over to Qt's axes, and the
 * heat functions map a rate to a colour through ScaleColor.
 */
#include "qt/chart_style.h"

#include <QAbstractAxis>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

// Judged by comparing text with background, so it works for any palette without a fixed threshold.
bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

void StyleChart(QChart* chart, const QPalette& palette) {
    // The theme comes first because setting it overwrites colours set earlier. Only axes already
    // attached to the chart are styled below.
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

namespace {

double Luminance(const QColor& c) {
    // Undoes the sRGB gamma, since brightness can be weighted and summed only on linear values.
    const auto linear = [](float v) {
        return v <= 0.03928F ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// 0 green, 0.5 yellow, 1 red.
QColor ScaleColor(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Hue from 120° (green) to 0° (red); yellow in the middle is pulled a little darker so it
    // does not glare beside the others.
    const double hue = 120.0 * (1.0 - t) / 360.0;
    // The value is 0.88 at both ends and 0.80 at t = 0.5.
    const double value = 0.88 - 0.08 * (1.0 - std::abs(2.0 * t - 1.0));
    return QColor::fromHsvF(static_cast<float>(hue), 0.70F, static_cast<float>(value));
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Runs from 1 for equal colours to 21 for black on white (1.05 / 0.05); the order of the
    // arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ApplyTicks(QValueAxis* axis, const ValueTicks& ticks) {
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(ticks.low, ticks.high);
    // Qt counts the ticks with both ends, so 5 intervals need 6.
    axis->setTickCount(ticks.intervals + 1);
    axis->setMinorTickCount(0);
    // Two decimals make the format "%.2f".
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

// Full red is reached at kRedMissRate, and higher rates stay red because ScaleColor clamps.
QColor HeatColor(double missRate) { return ScaleColor(missRate / kRedMissRate); }

// A negative value, meaning faster, is clamped to green.
QColor SpeedHeatColor(double slowerBy) { return ScaleColor(slowerBy / kRedSlowerBy); }
