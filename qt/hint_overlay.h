#pragma once

#include <QLabel>
#include <functional>

#include "keyboard/keyboard_view.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

// A hint for the learner over the bottom edge of the text area: one at a time, never taking
// the focus or the mouse, moving no control; it fades after a few seconds.
class HintOverlay : public QLabel, public IHintView {
  public:
    // `area` is the text area's rectangle in the parent's coordinates.
    HintOverlay(QWidget* parent, const QRect& area);

    void ShowHint(TypingHint hint) override;
    void HideHint() override;
    // The text area moved or grew (the window's zoom).
    void SetArea(const QRect& area);
    // Called with each hint's text as it shows (for a screen reader).
    void SetOnShown(std::function<void(const QString&)> handler) { onShown_ = std::move(handler); }

    static constexpr int kShownMs = 4000;

  private:
    void Place();

    QRect area_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fade_;
    QTimer* shown_;
    std::function<void(const QString&)> onShown_;
};
