/*
 * Replaces a single standard icon with a small painted one and passes requests for the others to
 * the base style.
 */
#include "qt/app_style.h"

#include <QPainter>
#include <QPixmap>

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // ">>", as the menu bar shows when its items do not fit.
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    // Each pass draws one chevron, the first from (1, 1) through (3, 4) to (1, 7).
    for (const int x : {1, 4}) {
        p.drawLine(x, 1, x + 2, 4);
        p.drawLine(x + 2, 4, x, 7);
    }
    return QIcon(pixmap);
}
