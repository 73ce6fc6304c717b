#include "qt/statistics/keyboard_page.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "qt/statistics/key_figures.h"
#include "qt/statistics/key_figures_bar.h"
#include "qt/statistics/key_heat_map.h"

KeyboardPage::KeyboardPage(KeyFigures& figures, QWidget* parent)
    : LazyPage(parent), figures_(figures) {
    bar_ = new KeyFiguresBar(figures, this);
    heatMap_ = new KeyHeatMap(this);
    misses_ = new QRadioButton(QString::fromUtf8("Промахи"), this);
    speed_ = new QRadioButton(QString::fromUtf8("Скорость"), this);
    misses_->setChecked(true);
    // Apart from the layout's buttons in the bar above.
    auto* group = new QButtonGroup(this);
    group->addButton(misses_);
    group->addButton(speed_);
    auto* measure = new QHBoxLayout;
    measure->addWidget(new QLabel(QString::fromUtf8("Цвет клавиш:"), this));
    measure->addWidget(misses_);
    measure->addWidget(speed_);
    measure->addStretch();
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addLayout(measure);
    layout->addWidget(heatMap_, 1);
    layout->addWidget(hint_);
    ShowHint();
    connect(&figures_, &KeyFigures::Changed, this, [this] { Reload(); });
    connect(speed_, &QRadioButton::toggled, this, [this](bool on) {
        heatMap_->SetMeasure(on ? KeyHeatMap::Measure::kSpeed : KeyHeatMap::Measure::kMisses);
        ShowHint();
    });
}

void KeyboardPage::Refresh() {
    heatMap_->SetFigures(figures_.layout(), figures_.Keys());
    ShowHint();
}

void KeyboardPage::Zoomed() { heatMap_->SetZoom(zoom()); }

void KeyboardPage::ShowHint() {
    QString text = QString::fromUtf8("Наведите указатель на клавишу, чтобы увидеть её цифры.");
    if (heatMap_->measure() == KeyHeatMap::Measure::kSpeed) {
        text += heatMap_->medianMs() ? QString::fromUtf8(
                                           " Медиана — середина средних времён клавиш, "
                                           "набранных не меньше 20 раз.")
                                     : QString::fromUtf8(
                                           " Для сравнения с медианой клавиши должны набираться не "
                                           "меньше 20 раз.");
    }
    hint_->setText(text);
}
