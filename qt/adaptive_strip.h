#pragma once

#include <QWidget>

#include "app/platform.h"

// The thin strip under the text during adaptive lessons: the unlocked letters, each coloured by
// how close it is to the target (red far, green there), the one just unlocked underlined, then
// the letter to come. The figures are in its tooltip and its accessible description. It takes
// neither the focus nor the mouse's clicks.
class AdaptiveStrip : public QWidget, public IAdaptiveView {
  public:
    AdaptiveStrip(QWidget* parent, const QRect& place);

    void ShowAdaptive(const AdaptiveState& state) override;
    void HideAdaptive() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    AdaptiveState state_;
};
