/*
 * Fills a scroll bar's groove with the palette's Window colour, then has the base style draw the
 * other parts on top; other controls go to the base style untouched.
 */
#include "qt/scroll_bar_style.h"

#include <QPainter>
#include <QStyleOptionSlider>

void ColouredTrackStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->fillRect(subControlRect(control, bar, SC_ScrollBarGroove, widget),
                      bar->palette.color(QPalette::Window));
    QStyleOptionSlider rest(*bar);
    // Cleared in a copy because the option is const; left set, these parts would be painted over
    // the fill.
    rest.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}
