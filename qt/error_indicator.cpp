#include "qt/error_indicator.h"

#include <QPainter>
#include <QTimer>

#include "qt/colors.h"

ErrorIndicator::ErrorIndicator(QWidget* menuBar, DrawHandler draw)
    : QWidget(menuBar), draw_(std::move(draw)) {
    setObjectName("N4");
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
    // The caption first, in the menu's font and colours.
    p.setFont(parentWidget()->font());
    p.setPen(parentWidget()->palette().color(QPalette::ButtonText));
    p.drawText(QPoint(drawing.captionX, drawing.captionY + p.fontMetrics().ascent()),
               QString::fromUtf8("ошибки"));
    for (const auto& dot : drawing.dots) {
        p.setPen(ToQColor(dot.pen));
        p.setBrush(ToQColor(dot.brush));
        const TRect& r = dot.rect;
        // The ellipse inscribed in the rectangle, whose right and bottom lie just outside it.
        p.drawEllipse(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    }
}
