#pragma once

#include <QFocusFrame>

// A ring in the palette's highlight colour over a widget while it has the keyboard focus, for
// widgets the style shows focused faintly or not at all (a default button looks the same with
// and without it; a label or a plain panel shows nothing). A focus frame, so screen readers
// leave it out.
class FocusRing : public QFocusFrame {
  public:
    // Puts a ring on `target`, which owns it.
    static FocusRing* On(QWidget* target);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    explicit FocusRing(QWidget* target);

    QWidget* target_;
};
