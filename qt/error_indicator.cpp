#include "qt/error_indicator.h"

#include <QAccessible>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "qt/colors.h"
#include "qt/translations.h"

ErrorIndicator::ErrorIndicator(QWidget* menuBar, DrawHandler draw)
    : QWidget(menuBar), draw_(std::move(draw)) {
    setObjectName("N4");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TRect ErrorIndicator::ItemRect() const {
    return {0, 0, kItemWidth, static_cast<int>(std::lround(height() / zoom_))};
}

bool ErrorIndicator::SetLevel(int level) {
    const bool grew = level > level_;
    if (level != level_) {
        level_ = level;
        if (standIn_ != nullptr && QAccessible::isActive()) {
            QAccessibleValueChangeEvent changed(standIn_, level);
            QAccessible::updateAccessibility(&changed);
        }
    }
    return grew;
}

void ErrorIndicator::ExposeIn(QWidget* parent) { standIn_ = new ErrorDotsStandIn(parent, this); }

ErrorDotsStandIn::ErrorDotsStandIn(QWidget* parent, const ErrorIndicator* indicator)
    : QWidget(parent), indicator_(indicator) {
    setObjectName("ErrorDots");
    setFixedSize(0, 0);  // the dots are drawn in the menu bar
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ErrorIndicator::SetZoom(double factor) {
    zoom_ = factor;
    update();
}

void ErrorIndicator::paintEvent(QPaintEvent*) {
    if (!draw_) {
        return;
    }
    const IndicatorDrawing drawing = draw_(ItemRect());
    if (!painted_) {
        painted_ = true;
        if (onFirstPaint_) {
            QTimer::singleShot(0, this, onFirstPaint_);
        }
    }
    if (!drawing.visible) {
        return;
    }
    QPainter p(this);
    // The caption first, in the menu's font (at 100 %) and colours.
    QFont font = parentWidget()->font();
    if (zoom_ != 1.0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(zoom_, zoom_);
        if (font.pixelSize() > 0) {
            font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() / zoom_)));
        }
    }
    p.setFont(font);
    p.setPen(parentWidget()->palette().color(QPalette::ButtonText));
    p.drawText(QPoint(drawing.captionX, drawing.captionY + p.fontMetrics().ascent()),
               Qtr("ErrorIndicator", "ошибки"));
    // Qt lays a one-pixel outline to the right of and below the ellipse's edge only at a
    // device pixel ratio of 1; at any other ratio it is centred on the edge, and the dots' top
    // half pixel would fall off the menu bar. There the outline is moved half a pixel in: the
    // dot then covers the same place at every scale.
    const qreal inward = p.paintEngine()->paintDevice()->devicePixelRatioF() == 1.0 ? 0.0 : 0.5;
    for (const auto& dot : drawing.dots) {
        p.setPen(ToQColor(dot.pen));
        p.setBrush(ToQColor(dot.brush));
        const TRect& r = dot.rect;
        // The ellipse inscribed in the rectangle, whose right and bottom lie just outside it.
        const QRect box(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
        p.drawEllipse(QRectF(box).translated(inward, inward));
    }
}
