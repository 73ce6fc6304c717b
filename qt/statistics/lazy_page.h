#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <utility>

#include "qt/text_convert.h"

// A page of the statistics window that asks the history only when it is first shown (or when a
// test asks for its contents), so the window opens at the cost of the page in front.
class LazyPage : public QWidget {
  public:
    using QWidget::QWidget;

    // Reads the history and fills the page, once.
    void EnsureLoaded() {
        if (!loaded_) {
            loaded_ = true;
            Guarded();
        }
    }
    // Reads it again after a choice changed; a page not yet shown waits for its first showing.
    void Reload() {
        if (loaded_) Guarded();
    }
    // The history has changed: a page in sight reads it now, the others when next shown.
    void MarkStale() {
        if (isVisible()) {
            Guarded();
        } else {
            loaded_ = false;
        }
    }
    // The main window's zoom (1 at 100 %), for what the page sizes and draws itself; the
    // window's font and layouts follow it without the page.
    void SetZoom(double factor) {
        zoom_ = factor;
        Zoomed();
    }
    double zoom() const { return zoom_; }
    // Where a failure to read the history is told (the text is for the user).
    void SetOnFailure(std::function<void(const QString&)> onFailure) {
        onFailure_ = std::move(onFailure);
    }

  protected:
    virtual void Refresh() = 0;
    // Takes the page's own sizes and drawing to zoom().
    virtual void Zoomed() {}

    void showEvent(QShowEvent* event) override {
        EnsureLoaded();
        QWidget::showEvent(event);
    }

  private:
    void Guarded() {
        try {
            Refresh();
        } catch (const std::exception& e) {
            if (onFailure_) onFailure_(QString::fromUtf8(e.what()));
        }
    }

    bool loaded_ = false;
    double zoom_ = 1.0;
    std::function<void(const QString&)> onFailure_;
};
