#include "qt/menu_bar_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {
constexpr int kIcon = 16;
constexpr int kGap = 4;
}  // namespace

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || item == nullptr || item->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style draws the item's background and caption; the picture goes in front.
    QStyleOptionMenuItem textOnly(*item);
    textOnly.icon = QIcon();
    textOnly.rect.setLeft(item->rect.left() + kIcon + kGap);
    QProxyStyle::drawControl(CE_MenuBarEmptyArea, option, painter, widget);
    QProxyStyle::drawControl(element, &textOnly, painter, widget);
    const QIcon::Mode mode = (item->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    const QRect iconRect(item->rect.left() + kGap, item->rect.center().y() - kIcon / 2 + 1, kIcon,
                         kIcon);
    item->icon.paint(painter, iconRect, Qt::AlignCenter, mode);
}

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuBarItem || item == nullptr || item->icon.isNull()) {
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    QStyleOptionMenuItem textOnly(*item);
    textOnly.icon = QIcon();
    const QSize textSize = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
    QSize base = QProxyStyle::sizeFromContents(type, &textOnly, textSize, widget);
    base.rwidth() += kIcon + kGap;
    base.setHeight(std::max(base.height(), kIcon + 4));
    return base;
}
