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
    // Puts a ring `gap` pixels around `target`, for a widget whose content reaches its edges (a
    // label's text); it stands in the target's parent.
    static FocusRing* Around(QWidget* target, int gap);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    FocusRing(QWidget* target, QWidget* parent, int gap);
    void Place();

    QWidget* target_;
    int gap_;
};
