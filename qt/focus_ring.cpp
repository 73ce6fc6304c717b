#include "qt/focus_ring.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kWidth = 2;

}  // namespace

FocusRing* FocusRing::On(QWidget* target) { return new FocusRing(target); }

FocusRing::FocusRing(QWidget* target) : QFocusFrame(target), target_(target) {
    setObjectName("FocusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(target->rect());
    setVisible(target->hasFocus());
    target->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
            case QEvent::Resize:
                setGeometry(target_->rect());
                break;
            case QEvent::FocusIn:
                setGeometry(target_->rect());
                raise();
                show();
                break;
            case QEvent::FocusOut:
                hide();
                break;
            default:
                break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kWidth));
    painter.setBrush(Qt::NoBrush);
    const int inset = kWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
}
