/*
 * Stacks the figures bar, the heat map and a hint, and keeps the map in step with the shared
 * KeyFigures: its Changed signal calls Reload, and Refresh hands the current layout and keys to
 * the map.
 */
#include "qt/keyboard_page.h"

#include <QBoxLayout>
#include <QLabel>

#include "qt/key_figures.h"
#include "qt/key_figures_bar.h"
#include "qt/key_heat_map.h"

KeyboardPage::KeyboardPage(KeyFigures& figures, QWidget* parent)
    : LazyPage(parent), figures_(figures) {
    bar_ = new KeyFiguresBar(figures, this);
    heatMap_ = new KeyHeatMap(this);
    auto* hint = new QLabel(
        QString::fromUtf8("Наведите указатель на клавишу, чтобы увидеть её цифры."), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addWidget(heatMap_, 1);
    layout->addWidget(hint);
    connect(&figures_, &KeyFigures::Changed, this, [this] { Reload(); });
}

void KeyboardPage::Refresh() { heatMap_->SetFigures(figures_.layout(), figures_.Keys()); }
