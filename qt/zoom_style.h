#pragma once

#include <QProxyStyle>

// The application's style with the small parts it draws at a fixed size (check boxes, radio
// buttons, spin box arrows, scroll bars) taken to the window's zoom, so they grow with its text.
// At 1 every size is the style's own.
class ZoomStyle : public QProxyStyle {
  public:
    ZoomStyle();

    void SetFactor(double factor) { factor_ = factor; }
    double factor() const { return factor_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

  private:
    int SpinButtonsExtra(const QStyleOptionComplex* option, const QWidget* widget) const;

    double factor_ = 1.0;
};
