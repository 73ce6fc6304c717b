/*
 * Records geometry, fonts and icon sizes once and works out each zoom from that record, so
 * rounding does not pile up from zoom to zoom. The window must therefore stand at 100 % when the
 * object is built, and widgets added later are not scaled.
 */
#include "qt/window_zoom.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <algorithm>

WindowZoom::WindowZoom(QWidget& window, QWidget& root, const std::vector<QWidget*>& skip)
    : window_(window), root_(root), windowKept_(Remember(&window)), rootKept_(Remember(&root)) {
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (std::find(skip.begin(), skip.end(), widget) == skip.end()) {
            kept_.push_back(Remember(widget));
        }
    }
}

WindowZoom::Kept WindowZoom::Remember(QWidget* widget) const {
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    return {widget, widget->geometry(), widget->testAttribute(Qt::WA_SetFont), widget->font(),
            button != nullptr ? button->iconSize() : QSize()};
}

void WindowZoom::Apply(int percent) {
    percent_ = percent;
    const double factor = percent / 100.0;
    // Set first: children without a font of their own inherit it, and labels are sized to it
    // below.
    window_.setFont(ScaledFont(windowKept_.font, factor));
    root_.setFixedSize(ScaledRect(rootKept_.rect, factor).size());
    for (const Kept& k : kept_) {
        QWidget* widget = k.widget;
        // The guarded pointer turns null once the widget is destroyed.
        if (widget == nullptr) {
            continue;
        }
        if (k.hasFont) {
            widget->setFont(ScaledFont(k.font, factor));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setIconSize(ScaledRect(QRect(QPoint(), k.iconSize), factor).size());
        }
        if (qobject_cast<QLabel*>(widget) != nullptr) {
            // A label is sized to its text: it keeps its corner and its size follows the font.
            widget->move(ScaledRect(k.rect, factor).topLeft());
            widget->adjustSize();
        } else {
            // Edges are rounded, not widths: left 10, width 25 at 150 % gives edges 15 and 53, so
            // width 38.
            widget->setGeometry(ScaledRect(k.rect, factor));
        }
    }
}
