/*
 * Puts a scroll bar, an action, a timer and a label behind the interfaces the logic works with,
 * each adapter forwarding to one Qt object through a bare pointer it does not delete. Position and
 * enabled state are read from the Qt object itself, so no copy can go stale. What the adapters do
 * store is the handlers, and setting a new one needs no reconnecting.
 */
#pragma once

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "app/platform.h"

// Thin adapters of Qt objects to what the logic needs. Handlers they call are guarded: an
// error a handler raises is reported and the program goes on.

class QtScrollBar : public IScrollBar {
  public:
    explicit QtScrollBar(QScrollBar* bar);
    int Position() const override { return bar_->value(); }
    // QScrollBar clamps the value to its range, and a change made here fires the handler just as
    // the user's own does.
    void SetPosition(int position) override { bar_->setValue(position); }
    int Max() const override { return bar_->maximum(); }
    void SetOnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }

  private:
    QScrollBar* bar_;
    std::function<void()> onChange_;
};

class QtMenuItem : public IMenuItem {
  public:
    explicit QtMenuItem(QAction* action) : action_(action) {}
    bool Enabled() const override { return action_->isEnabled(); }
    void SetEnabled(bool enabled) override { action_->setEnabled(enabled); }

  private:
    QAction* action_;
};

class QtTimer : public ITimer {
  public:
    explicit QtTimer(QObject* owner);
    bool Enabled() const override { return timer_->isActive(); }
    void SetEnabled(bool enabled) override;
    void SetInterval(int milliseconds) override { timer_->setInterval(milliseconds); }
    void SetOnTick(std::function<void()> handler) override { onTick_ = std::move(handler); }

  private:
    QTimer* timer_;
    std::function<void()> onTick_;
};

class QtLabel : public ILabel {
  public:
    explicit QtLabel(QLabel* label) : label_(label) {}
    void SetCaption(std::string_view caption) override;

  private:
    QLabel* label_;
};
