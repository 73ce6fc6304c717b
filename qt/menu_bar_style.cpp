/*
 * Draws menu bar items that carry an icon with picture and caption side by side; items without one
 * are left to the base style. The width reserved in sizeFromContents is what drawControl later
 * divides between the two, so their gaps must change together. Both scale their pixel constants
 * through Scaled.
 */
#include "qt/menu_bar_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <cmath>

namespace {
constexpr int kIcon = 16;
constexpr int kGap = 3;
}  // namespace

// Rounds to the nearest pixel: a gap of 3 at zoom 1.5 is 4.5 and becomes 5.
int MenuBarStyle::Scaled(int pixels) const { return static_cast<int>(std::lround(pixels * zoom_)); }

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || item == nullptr || item->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style draws the item's background and caption; the picture goes in front.
    const int icon = Scaled(kIcon);
    const int gap = Scaled(kGap);
    QStyleOptionMenuItem textOnly(*item);
    textOnly.icon = QIcon();
    textOnly.rect.setLeft(item->rect.left() + icon + gap);
    // Fills the whole item first, because the caption's narrowed rectangle leaves the strip under
    // the picture unpainted.
    QProxyStyle::drawControl(CE_MenuBarEmptyArea, option, painter, widget);
    QProxyStyle::drawControl(element, &textOnly, painter, widget);
    const QIcon::Mode mode = (item->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    // In an item 22 pixels high starting at 0, the centre is 10, so a 16-pixel picture starts at 3
    // with 3 rows free below.
    const QRect iconRect(item->rect.left() + gap, item->rect.center().y() - icon / 2 + 1, icon,
                         icon);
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
    const QSize base = QProxyStyle::sizeFromContents(type, &textOnly, textSize, widget);
    // Narrow items, as on the classic desktop the program was drawn for: the error indicator
    // after the last item needs 220 pixels of the bar.
    const int icon = Scaled(kIcon);
    const int gap = Scaled(kGap);
    // A 40-pixel caption at zoom 1 gives 3 + 16 + 3 + 40 + 3 + 1 = 66; the base style supplies
    // only the height.
    return {gap + icon + gap + textSize.width() + gap + 1, std::max(base.height(), icon + 4)};
}

int MenuBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    if (metric == PM_MenuBarItemSpacing || metric == PM_MenuBarHMargin) {
        return Scaled(2);
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}
