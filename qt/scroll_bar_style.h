#pragma once

#include <QProxyStyle>

// A scroll bar whose track shows the colour its palette gives as Window (the styles Qt ships
// paint every track grey); the arrows and the handle stay as the style draws them.
class ColouredTrackStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
