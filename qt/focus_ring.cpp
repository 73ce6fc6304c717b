/*
 * Draws a frame over or around a target widget and shows it only while that widget has the focus.
 * The ring watches the target's events to follow its place and size, and paints itself in the
 * palette's colour.
 */
#include "qt/focus_ring.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kWidth = 2;

}  // namespace

FocusRing* FocusRing::On(QWidget* target) { return new FocusRing(target, target, 0); }

FocusRing* FocusRing::Around(QWidget* target, int gap) {
    return new FocusRing(target, target->parentWidget(), gap);
}

FocusRing::FocusRing(QWidget* target, QWidget* parent, int gap)
    : QFocusFrame(parent), target_(target), gap_(gap) {
    setObjectName("FocusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Place();
    // The target may already have the focus, in which case no FocusIn would come to show the ring.
    setVisible(target->hasFocus());
    target->installEventFilter(this);
    // A ring made by Around belongs to the target's parent, so it would otherwise outlive its
    // target.
    connect(target, &QObject::destroyed, this, &QObject::deleteLater);
}

void FocusRing::Place() {
    // Inside the target its own rect is the right one; beside it, its geometry in the shared
    // parent.
    const QRect at = parentWidget() == target_ ? target_->rect() : target_->geometry();
    setGeometry(at.adjusted(-gap_, -gap_, gap_, gap_));
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Move:
                Place();
                break;
            case QEvent::FocusIn:
                Place();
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
    // The pen is centred on the line, so the line moves in by half its width to keep the stroke
    // from being clipped.
    const int inset = kWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
}
