/*
 * Resizes the gaps of a window for a zoom factor. The constructor walks the widget tree once and
 * stores each layout's and header's sizes; Apply multiplies those stored sizes, not the current
 * ones, so repeated zooms do not add up. It must therefore run while the window is unzoomed, after
 * its layouts are built: later ones are not found.
 */
#include "qt/layout_zoom.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include "qt/zoom_scale.h"

LayoutZoom::LayoutZoom(QWidget& root) {
    for (QLayout* layout : root.findChildren<QLayout*>()) {
        KeptLayout kept{
            layout, layout->contentsMargins(), layout->spacing(), layout->spacing(), {}};
        // A grid's spacing() gives -1 when its two spacings differ, so each is read by itself.
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            kept.horizontal = grid->horizontalSpacing();
            kept.vertical = grid->verticalSpacing();
        }
        for (int i = 0; i < layout->count(); ++i) {
            QSpacerItem* spacer = layout->itemAt(i)->spacerItem();
            if (spacer != nullptr && !spacer->sizeHint().isEmpty()) {
                kept.spacers.emplace_back(spacer, spacer->sizeHint());
            }
        }
        layouts_.push_back(std::move(kept));
    }
    for (QHeaderView* header : root.findChildren<QHeaderView*>()) {
        headers_.push_back({header, header->defaultSectionSize(), header->minimumSectionSize()});
    }
}

void LayoutZoom::Apply(double factor) {
    // Left as the style made them until the first zoom, so that 100 % is the style's own.
    if (factor == factor_) return;
    factor_ = factor;
    const auto scaled = [factor](int pixels) { return Scaled(pixels, factor); };
    for (const KeptLayout& k : layouts_) {
        QLayout* layout = k.layout;
        // Null once the layout is deleted; its spacers, plain pointers, are not touched then.
        if (layout == nullptr) continue;
        const QMargins& m = k.margins;
        layout->setContentsMargins(scaled(m.left()), scaled(m.top()), scaled(m.right()),
                                   scaled(m.bottom()));
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            // With 6 kept, a factor of 1.5 gives 9, and 2.0 after it gives 12, not 18.
            if (k.horizontal >= 0) grid->setHorizontalSpacing(scaled(k.horizontal));
            if (k.vertical >= 0) grid->setVerticalSpacing(scaled(k.vertical));
        } else if (k.horizontal >= 0) {
            layout->setSpacing(scaled(k.horizontal));
        }
        for (const auto& [spacer, size] : k.spacers) {
            const QSizePolicy policy = spacer->sizePolicy();
            // Without the policies passed on, changeSize would reset both to Minimum.
            spacer->changeSize(scaled(size.width()), scaled(size.height()),
                               policy.horizontalPolicy(), policy.verticalPolicy());
        }
        // A layout notices a changed spacer only once invalidated.
        layout->invalidate();
    }
    for (const KeptHeader& k : headers_) {
        if (k.header == nullptr) continue;
        k.header->setMinimumSectionSize(scaled(k.least));
        k.header->setDefaultSectionSize(scaled(k.section));
    }
}
