#pragma once

#include <QLabel>
#include <functional>

#include "keyboard/keyboard_view.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

// A hint for the learner in a strip of its own beside the text area, where no text to type
// lies: one at a time, on a background of its own, never taking the focus or the mouse, moving
// no control; it fades after a few seconds.
class HintOverlay : public QLabel, public IHintView {
  public:
    // `strip` is the place it may take, in the parent's coordinates; a hint is centred in it.
    HintOverlay(QWidget* parent, const QRect& strip);

    void ShowHint(TypingHint hint) override;
    void HideHint() override;
    // A message of the window's own (the zoom held back by the screen), shown as a hint is.
    void ShowMessage(const QString& message);
    // The strip moved or grew (the window's zoom).
    void SetStrip(const QRect& strip);
    // Called with each hint as it shows (for a screen reader).
    void SetOnShown(std::function<void(TypingHint)> handler) { onShown_ = std::move(handler); }

    static constexpr int kShownMs = 4000;

  private:
    void Place();

    QRect strip_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fade_;
    QTimer* shown_;
    std::function<void(TypingHint)> onShown_;
};
