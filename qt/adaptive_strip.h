#pragma once

#include <QColor>
#include <QWidget>

#include "app/platform.h"

// The thin strip under the text during adaptive lessons: the unlocked letters, each coloured by
// how it stands (green at the target, amber on its way, red to orange when it holds the next
// letter back), the one just unlocked underlined, then the letter to come. The figures and what
// the next letter waits for are in its tooltip and its accessible description. It takes
// neither the focus nor the mouse's clicks.
class AdaptiveStrip : public QWidget, public IAdaptiveView {
  public:
    AdaptiveStrip(QWidget* parent, const QRect& place);

    void ShowAdaptive(const AdaptiveState& state) override;
    void HideAdaptive() override;

    // A letter's colour, dark enough to read on a light window and light on a dark one.
    static QColor LetterColour(const LetterProgress& letter, const AdaptiveTarget& target,
                               bool darkWindow);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    AdaptiveState state_;
};
