#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, but for the few standard icons the program's
// widgets ask for at start-up. The menu bar takes its overflow button's icon from the style
// when it is made, and the style reads it from an image file, which loads every image format
// plugin: a tenth of the start-up. That icon is drawn here instead.
class AppStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
