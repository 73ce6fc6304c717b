/*
 * Paints the requested menu picture with plain shapes on a transparent 16 by 16 pixmap and returns
 * it as an icon. All coordinates are pixels of that square, and later shapes cover earlier ones,
 * so the order of the calls matters.
 */
#include "qt/menu_icons.h"

#include <QPainter>
#include <QPixmap>

QIcon DrawMenuIcon(MenuIcon icon) {
    QPixmap pixmap(16, 16);
    // A new pixmap's contents are undefined, so it is cleared before the shapes are drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
        case MenuIcon::kStop:  // a red disc with a white bar
            p.setBrush(QColor(200, 0, 0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 14, 14);
            p.setBrush(Qt::white);
            p.drawRect(4, 7, 8, 2);
            break;
        case MenuIcon::kSignIn:  // a person
            p.setBrush(QColor(40, 90, 200));
            p.setPen(Qt::NoPen);
            p.drawEllipse(5, 1, 6, 6);
            p.drawRoundedRect(2, 8, 12, 7, 3, 3);
            break;
        case MenuIcon::kAbout:  // a teal disc with a white dot and bar, an "i"
            p.setBrush(QColor(0, 128, 128));
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 14, 14);
            p.setBrush(Qt::white);
            // The dot covers rows 3 to 5 and the bar starts at row 7, which keeps one row of the
            // disc between them.
            p.drawEllipse(7, 3, 3, 3);
            p.drawRect(7, 7, 3, 6);
            break;
        case MenuIcon::kExit:  // a door
            p.setPen(QPen(QColor(90, 60, 30), 1));
            p.setBrush(QColor(170, 120, 60));
            p.drawRect(3, 1, 9, 14);
            p.setBrush(Qt::black);
            p.drawEllipse(9, 8, 2, 2);
            break;
        case MenuIcon::kStatistics:  // three rising bars
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 90, 200));
            // The bars share a bottom edge: 9 + 6, 5 + 10 and 2 + 13 all make 15, where the base
            // line is drawn last, over their feet.
            p.drawRect(2, 9, 3, 6);
            p.setBrush(QColor(0, 150, 80));
            p.drawRect(6, 5, 3, 10);
            p.setBrush(QColor(220, 120, 0));
            p.drawRect(10, 2, 3, 13);
            p.setPen(QColor(60, 60, 60));
            p.drawLine(1, 15, 14, 15);
            break;
        case MenuIcon::kOpenFile:  // a page of lines
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            p.drawRect(3, 1, 10, 14);
            for (int y = 4; y <= 12; y += 2) {
                p.drawLine(5, y, 11, y);
            }
            break;
    }
    return QIcon(pixmap);
}
