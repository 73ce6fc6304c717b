/*
 * Passes a scroll bar's changes and a timer's ticks to handlers that can be replaced at any time,
 * since the connections look the handler up at each signal.
 */
#include "qt/qt_controls.h"

#include <QApplication>

#include "qt/guard.h"

QtScrollBar::QtScrollBar(QScrollBar* bar) : bar_(bar) {
    // valueChanged comes only on a real change, whoever moved the bar.
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this] {
        if (onChange_) {
            Guarded(bar_->window(), onChange_);
        }
    });
}

QtTimer::QtTimer(QObject* owner) : timer_(new QTimer(owner)) {
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        if (onTick_) {
            Guarded(nullptr, onTick_);
        }
    });
}

void QtTimer::SetEnabled(bool enabled) {
    // start() on a running QTimer would begin its interval afresh, so a timer already enabled is
    // left to tick on.
    if (!enabled) {
        timer_->stop();
    } else if (!timer_->isActive()) {
        timer_->start();
    }
}

void QtLabel::SetCaption(std::string_view caption) {
    label_->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    label_->adjustSize();
}
