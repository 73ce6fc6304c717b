#include "qt/window_placement.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "app/window_place.h"

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), window_(window) {}

QPoint WindowPlacement::ClientPosition() const {
    if (askedPlace_) {
        return *askedPlace_;
    }
    const QWindow* handle = window_.windowHandle();
    return handle != nullptr ? handle->position() : window_.geometry().topLeft();
}

QPoint WindowPlacement::KeptPlace() const {
    return placeBeforeAnimation_ ? *placeBeforeAnimation_ : ClientPosition();
}

// A Wayland client is never told where its window stands (Qt says 0,0 once it is shown): there
// the place last asked for stands in for it, and a place kept from an X11 session is kept.
void WindowPlacement::MoveClient(QPoint place) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        askedPlace_ = place;
    }
    window_.windowHandle()->setPosition(place);
}

void WindowPlacement::Shown() {
    Settle();
    // A window manager frames the window a moment after it is shown; until then its frame is
    // not known. Looked at again a few times while it settles.
    if (!settleTimer_) {
        settleTimer_ = new QTimer(this);
        settleTimer_->setInterval(100);
        connect(settleTimer_, &QTimer::timeout, this, [this] {
            if (++settleChecks_ >= 15) {
                settleTimer_->stop();
            }
            Settle();
        });
    }
    settleChecks_ = 0;
    settleTimer_->start();
}

// The place stored may lie off every screen now: once the window is framed, it is brought
// wholly onto the nearest screen.
void WindowPlacement::Settle() {
    if (placeBeforeAnimation_ || window_.windowHandle() == nullptr) {
        return;
    }
    std::vector<TRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
    }
    const QMargins m = window_.windowHandle()->frameMargins();
    const QRect frame = QRect(ClientPosition(), window_.size()).marginsAdded(m);
    const TRect placed = PlaceOnScreens(
        {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()},
        areas);
    const QPoint client(placed.left + m.left(), placed.top + m.top());
    if (client != ClientPosition()) {
        MoveClient(client);
    }
}

void WindowPlacement::AnimateHide(int milliseconds) {
    placeBeforeAnimation_ = ClientPosition();
    const QRect start = window_.frameGeometry();
    window_.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QPropertyAnimation shrink(&window_, "geometry");
    shrink.setDuration(milliseconds);
    shrink.setStartValue(start);
    shrink.setEndValue(QRect(start.center(), QSize(1, 1)));
    QEventLoop loop;
    connect(&shrink, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
    shrink.start();
    // The keys typed meanwhile wait: the program is ending.
    if (shrink.state() == QAbstractAnimation::Running) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    window_.hide();
}
