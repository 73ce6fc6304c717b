/*
 * Shows the typing figures of each key as a coloured keyboard or as a table, with a hint and the
 * most frequent mix-ups below. The constructor only builds and connects the widgets; the figures
 * come through Refresh(), which the base class runs on the first showing and again after
 * KeyFigures reports a change. Refresh() fills the heat map first, because the table and the hint
 * read the layout, tallies, measure and median back from it. Switching between misses and speed
 * touches only the map and the hint and does not ask for the figures again.
 */
#include "qt/statistics/keyboard_page.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "keyboard/char_map.h"
#include "keyboard/key_panels.h"
#include "practice/confusions.h"
#include "qt/figure_text.h"
#include "qt/statistics/chart_or_table.h"
#include "qt/statistics/figures_table.h"
#include "qt/statistics/key_figures.h"
#include "qt/statistics/key_figures_bar.h"
#include "qt/statistics/key_heat_map.h"
#include "qt/translations.h"

// Keeps a reference to the figures, not a copy, so they must outlive the page. The widgets belong
// to their Qt parents and need no deleting here.
KeyboardPage::KeyboardPage(KeyFigures& figures, QWidget* parent)
    : LazyPage(parent), figures_(figures) {
    bar_ = new KeyFiguresBar(figures, this);
    heatMap_ = new KeyHeatMap(this);
    misses_ = new QRadioButton(Qtr("KeyboardPage", "Промахи"), this);
    speed_ = new QRadioButton(Qtr("KeyboardPage", "Скорость"), this);
    // Matches the map's own starting measure, kMisses; the two would disagree until the first
    // click if only one of them changed.
    misses_->setChecked(true);
    // Apart from the layout's buttons in the bar above.
    auto* group = new QButtonGroup(this);
    group->addButton(misses_);
    group->addButton(speed_);
    auto* measure = new QHBoxLayout;
    measure->addWidget(new QLabel(Qtr("KeyboardPage", "Цвет клавиш:"), this));
    measure->addWidget(misses_);
    measure->addWidget(speed_);
    measure->addStretch();
    auto* table =
        new FiguresTable(Qtr("KeyboardPage", "Клавиши: промахи и время"),
                         {Qtr("KeyboardPage", "клавиша"), Qtr("KeyboardPage", "набиралась"),
                          Qtr("KeyboardPage", "промахов"), Qtr("KeyboardPage", "доля промахов"),
                          Qtr("KeyboardPage", "среднее время"), Qtr("KeyboardPage", "к медиане")},
                         this);
    chartOrTable_ = new ChartOrTable(heatMap_, table, table,
                                     Qtr("KeyboardPage", "Таблица вместо клавиатуры"), this);
    // The last item of the row is the stretch, at index 3 of 4, so inserting at count() - 1 puts
    // the choice beside the radio buttons and not at the far edge.
    measure->insertWidget(measure->count() - 1, chartOrTable_->choice());
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addLayout(measure);
    layout->addWidget(chartOrTable_, 1);
    layout->addWidget(hint_);
    confusions_ = new QLabel(this);
    confusions_->setWordWrap(true);
    layout->addWidget(confusions_);
    ShowHint();
    // Before the first showing Reload() does nothing, and the first load then picks up the current
    // figures.
    connect(&figures_, &KeyFigures::Changed, this, [this] { Reload(); });
    // Listening to one button is enough: the group is exclusive, so choosing misses switches
    // speed_ off and arrives here with on == false.
    connect(speed_, &QRadioButton::toggled, this, [this](bool on) {
        heatMap_->SetMeasure(on ? KeyHeatMap::Measure::kSpeed : KeyHeatMap::Measure::kMisses);
        ShowHint();
    });
}

void KeyboardPage::Refresh() {
    heatMap_->SetFigures(figures_.layout(), figures_.Keys());
    heatMap_->SetConfusions(figures_.Confusions());
    heatMap_->SetPairs(figures_.Pairs());
    ShowTable();
    ShowConfusions();
    ShowHint();
}

// The typed caps row by row, left to right, with every figure the map shows of them.
void KeyboardPage::ShowTable() {
    std::vector<KeyPanel> typed;
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const auto panel = static_cast<KeyPanel>(i);
        // A cap counts as typed only if it has an unshifted character in this layout and a tally
        // above zero, so the rows below never show a cap without typings.
        if (CharOf(heatMap_->layout(), panel, false) != 0 &&
            heatMap_->TallyOf(panel).Typings() != 0) {
            typed.push_back(panel);
        }
    }
    // Pairs compare y first and x only on a tie, so a cap at y 1, x 5 comes before one at y 2, x
    // 0.
    std::sort(typed.begin(), typed.end(), [](KeyPanel a, KeyPanel b) {
        const KeyRect& ra = InfoOf(a).rect;
        const KeyRect& rb = InfoOf(b).rect;
        return std::pair(ra.y, ra.x) < std::pair(rb.y, rb.x);
    });
    // The callback takes its own copy of the typed list, so it does not depend on this method's
    // locals; the tallies are read from the map whenever a cell is asked for.
    const KeyHeatMap* map = heatMap_;
    chartOrTable_->table()->SetRows(
        static_cast<int>(typed.size()), [map, typed](int row, int column) {
            const KeyPanel panel = typed[static_cast<std::size_t>(row)];
            const KeyTally& t = map->TallyOf(panel);
            switch (column) {
                case 0: {
                    const QString name = CharName(CharOf(map->layout(), panel, false));
                    return name.size() == 1 ? name.toUpper() : name;
                }
                case 1:
                    return QString::number(t.Typings());
                case 2:
                    return QString::number(t.misses);
                case 3:
                    return MissRateText(t.MissRate());
                case 4:
                    return MillisecondsText(t.MeanHitMs());
                default: {
                    const QString against = map->AgainstMedianOf(panel);
                    return against.isEmpty() ? QString::fromUtf8("—") : against;
                }
            }
        });
}

// The five keys most often typed as others, each with what was typed in its place.
void KeyboardPage::ShowConfusions() {
    const std::vector<Confusion>& all = figures_.Confusions();
    QStringList lines;
    // The whole list goes along with each key, since the text also names what was typed instead.
    // With no confusions the label is cleared, so old text does not linger.
    for (const unsigned char key : MostConfusedKeys(all, 5)) {
        lines << QString::fromStdString(ConfusionText(key, all));
    }
    confusions_->setText(lines.isEmpty() ? QString()
                                         : Qtr("KeyboardPage", "Чаще всего путаются: %1.")
                                               .arg(lines.join(QString::fromUtf8("; "))));
}

void KeyboardPage::Zoomed() { heatMap_->SetZoom(zoom()); }

// Builds the text from the map's measure and median, so it has to run after either changes. The
// figure 20 is written into the sentences; a change to the rule behind medianMs() must be repeated
// here.
void KeyboardPage::ShowHint() {
    QString text = Qtr("KeyboardPage", "Наведите указатель на клавишу, чтобы увидеть её цифры.");
    if (heatMap_->measure() == KeyHeatMap::Measure::kSpeed) {
        text += heatMap_->medianMs() ? Qtr("KeyboardPage",
                                           " Медиана — середина средних времён клавиш, "
                                           "набранных не меньше 20 раз.")
                                     : Qtr("KeyboardPage",
                                           " Для сравнения с медианой клавиши должны набираться не "
                                           "меньше 20 раз.");
    }
    hint_->setText(text);
}
