#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

class QTimer;
class QWidget;

// Where the main window stands, kept as its client area's top-left corner, which is asked for
// with static gravity: every window manager then puts the client area there, so a window closed
// at a place opens at the same place, framed or not. (twm, for one, places the client area
// where a frame position was asked for: by the frame's height off each time.) A place off every
// screen is brought onto the nearest once the window is framed; the exit animation shrinks it.
class WindowPlacement : public QObject {
  public:
    explicit WindowPlacement(QWidget& window);

    // The place to keep: the client area's, or the one it had before the exit animation.
    QPoint KeptPlace() const;
    void MoveClient(QPoint place);
    // The window was shown: looks at its place while a window manager frames it.
    void Shown();
    // Shrinks the window towards its centre over `milliseconds`, then hides it.
    void AnimateHide(int milliseconds);

  private:
    QPoint ClientPosition() const;
    void Settle();

    QWidget& window_;
    // Where the platform never tells the window's place (Wayland): the place last asked for.
    std::optional<QPoint> askedPlace_;
    // The place the window stood before the exit animation moved it.
    std::optional<QPoint> placeBeforeAnimation_;
    QTimer* settleTimer_ = nullptr;
    int settleChecks_ = 0;
};
