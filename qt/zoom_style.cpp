/*
 * Wraps a fresh copy of the application's style and enlarges selected measurements by the zoom
 * factor as widgets ask for them. Indicator, label spacing and scroll bar metrics are scaled
 * directly. Spin boxes get one extra width, applied both to their parts and to their overall size,
 * so the two must stay in step.
 */
#include "qt/zoom_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>

#include "qt/zoom_scale.h"

// QProxyStyle takes ownership of its base, so it gets a new instance, not the application's live
// style object.
ZoomStyle::ZoomStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return Scaled(base, factor_);
        default:
            return base;
    }
}

// How much wider the spin box's arrows are at the zoom than the style makes them.
int ZoomStyle::SpinButtonsExtra(const QStyleOptionComplex* option, const QWidget* widget) const {
    // The qualified call reads the unzoomed width; the override would call back here without end.
    // An arrow 16 wide at factor 1.5 gives 24 - 16 = 8.
    const QRect up = QProxyStyle::subControlRect(CC_SpinBox, option, SC_SpinBoxUp, widget);
    return Scaled(up.width(), factor_) - up.width();
}

QRect ZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl sub, const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_SpinBox || factor_ == 1.0) {
        return rect;
    }
    const int extra = SpinButtonsExtra(option, widget);
    if (sub == SC_SpinBoxUp || sub == SC_SpinBoxDown) {
        // The right edge stays put, so the arrows grow into the strip the edit field gives up
        // below.
        rect.setLeft(rect.left() - extra);
    } else if (sub == SC_SpinBoxEditField) {
        rect.setRight(rect.right() - extra);
    }
    return rect;
}

QSize ZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_SpinBox && factor_ != 1.0) {
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            // Makes up for the width the arrows take, leaving the number its room.
            result.rwidth() += SpinButtonsExtra(spin, widget);
        }
    }
    return result;
}
