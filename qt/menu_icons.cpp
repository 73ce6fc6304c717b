#include "qt/menu_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

constexpr int kDrawn = 16;        // the size the pictures are drawn at
constexpr int kLeastZoomed = 24;  // below it a picture keeps its drawn size

// One picture drawn at kDrawn pixels into `p`.
void Draw(QPainter& p, MenuIcon icon) {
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
}

// A picture drawn anew at the size asked for once the window's zoom makes it larger, and at
// its own size otherwise (as a one-pixmap icon is), so a zoomed menu shows it sharp.
class MenuIconEngine : public QIconEngine {
  public:
    explicit MenuIconEngine(MenuIcon icon) : icon_(icon) {}

    QIconEngine* clone() const override { return new MenuIconEngine(icon_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return side >= kLeastZoomed ? QSize(side, side) : size.boundedTo(QSize(kDrawn, kDrawn));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize actual = actualSize(size, mode, state);
        QPixmap drawn(std::max(actual.width(), kDrawn), std::max(actual.height(), kDrawn));
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(drawn.width() / static_cast<qreal>(kDrawn),
                    drawn.height() / static_cast<qreal>(kDrawn));
            Draw(p, icon_);
        }
        if (drawn.size() != actual) {  // asked smaller than drawn: shrunk, as an icon's pixmap is
            drawn = drawn.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), drawn);
    }

  private:
    MenuIcon icon_;
};

}  // namespace

QIcon DrawMenuIcon(MenuIcon icon) { return QIcon(new MenuIconEngine(icon)); }
