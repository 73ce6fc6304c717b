#pragma once

#include <QProxyStyle>

// Menu bar items with their picture left of the caption (Qt's own styles show one or the
// other).
class MenuBarStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    // The window's zoom: pictures and gaps grow with the captions' font.
    void SetZoom(double factor) { zoom_ = factor; }

  private:
    int Scaled(int pixels) const;
    double zoom_ = 1.0;
};
