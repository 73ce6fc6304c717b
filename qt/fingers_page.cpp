/*
 * Builds the page once with zero bars and empty tables, then Refresh fills both from the keys and
 * pairs that KeyFigures holds. Finger tallies give the bar lengths and the scale of the axis;
 * ranked lists, cut to kTop and filtered by kMinSamples, become rows of three strings that Fill
 * puts into a table. A Changed signal leads to Reload, and a palette change restyles the chart
 * without touching the figures. The bars are stored from the right hand to the left, so the finger
 * index is reversed wherever bars and names are set.
 */
#include "qt/fingers_page.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "history/finger_rates.h"
#include "history/weak_spots.h"
#include "qt/chart_style.h"
#include "qt/figure_text.h"
#include "qt/key_figures.h"
#include "qt/key_figures_bar.h"

namespace {

// Sets both the limit of each list and the tables' minimum height: the scroll bars are off, so a
// row that did not fit could not be reached.
constexpr std::size_t kTop = 10;
constexpr std::uint64_t kMinSamples = 20;

// Left little finger at the top, as the hands lie from left to right.
const char* const kFingerNames[kFingerCount] = {
    "левый мизинец",       "левый безымянный", "левый средний",     "левый указательный", "большие",
    "правый указательный", "правый средний",   "правый безымянный", "правый мизинец",
};

QTableWidget* MakeTable(const QString& what, const QString& figure, QWidget* parent) {
    auto* table = new QTableWidget(0, 3, parent);
    table->setHorizontalHeaderLabels({what, figure, QString::fromUtf8("раз")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ten rows show whole.
    const int row = table->fontMetrics().height() + 4;
    table->verticalHeader()->setDefaultSectionSize(row);
    table->setMinimumHeight(row * static_cast<int>(kTop) +
                            table->horizontalHeader()->sizeHint().height() + 4);
    return table;
}

QWidget* Titled(const QString& title, QWidget* inside, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(inside);
    return box;
}

// Each row must hold three strings, one per column. Setting the row count first drops surplus rows
// of an earlier fill, and no rows at all leave the table empty under its header.
void Fill(QTableWidget* table, const std::vector<QStringList>& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(r)][c]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    }
}

QString PairName(const PairStats& p) { return CharName(p.previous) + CharName(p.ch); }

}  // namespace

// `figures` is kept by reference and must outlive the page.
FingersPage::FingersPage(KeyFigures& figures, QWidget* parent)
    : LazyPage(parent), figures_(figures) {
    bar_ = new KeyFiguresBar(figures, this);

    QChartView* view = MakeChart();

    const QString key = QString::fromUtf8("клавиша");
    const QString pair = QString::fromUtf8("сочетание");
    const QString time = QString::fromUtf8("время");
    const QString share = QString::fromUtf8("промахи");
    slowestKeys_ = MakeTable(key, time, this);
    missedKeys_ = MakeTable(key, share, this);
    slowestPairs_ = MakeTable(pair, time, this);
    missedPairs_ = MakeTable(pair, share, this);
    auto* tables = new QGridLayout;
    const std::pair<const char*, QTableWidget*> titled[] = {
        {"Самые медленные клавиши", slowestKeys_},
        {"Клавиши с частыми промахами", missedKeys_},
        {"Самые медленные сочетания", slowestPairs_},
        {"Сочетания с частыми промахами", missedPairs_},
    };
    // Row i / 2 and column i % 2 put keys above pairs, times on the left and misses on the right:
    // entry 2, the slowest pairs, goes to row 1, column 0.
    for (int i = 0; i < 4; ++i) {
        const auto& [title, table] = titled[i];
        tables->addWidget(Titled(QString::fromUtf8(title), table, this), i / 2, i % 2);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(view, 1);
    row->addLayout(tables, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addLayout(row, 1);
    // The ten is spelled out in the text, while kMinSamples is inserted, so a change of kTop needs
    // a change here too.
    layout->addWidget(
        new QLabel(QString::fromUtf8("В списках — не больше десяти, и только то, что набиралось "
                                     "не меньше %1 раз.")
                       .arg(kMinSamples),
                   this));
    connect(&figures_, &KeyFigures::Changed, this, [this] { Reload(); });
}

// Bars from the left little finger at the top to the right little finger at the bottom.
QChartView* FingersPage::MakeChart() {
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8("Доля промахов по пальцам"));
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    auto* series = new QHorizontalBarSeries(chart);
    fingerRates_ = new QBarSet(QString::fromUtf8("доля промахов"), series);
    // Refresh replaces values by index, so every slot must exist from the start. The test comes
    // before the decrement, so the unsigned counter runs from kFingerCount - 1 down to 0.
    for (std::size_t f = kFingerCount; f-- > 0;) fingerRates_->append(0);
    series->append(fingerRates_);
    series->setLabelsVisible(true);
    series->setLabelsFormat("@value %");
    series->setLabelsPrecision(2);
    chart->addSeries(series);
    auto* fingers = new QBarCategoryAxis(chart);
    // A vertical category axis starts at the bottom, so the names go in last finger first to bring
    // the left little finger to the top.
    for (std::size_t f = kFingerCount; f-- > 0;)
        fingers->append(QString::fromUtf8(kFingerNames[f]));
    rateAxis_ = new QValueAxis(chart);
    rateAxis_->setLabelFormat("%.0f");
    rateAxis_->setTitleText(QString::fromUtf8("%"));
    chart->addAxis(fingers, Qt::AlignLeft);
    chart->addAxis(rateAxis_, Qt::AlignBottom);
    series->attachAxis(fingers);
    series->attachAxis(rateAxis_);
    chart_ = chart;
    // Style uses chart_ and fingerRates_, so it comes after both are set.
    Style();
    // The view takes ownership of the chart, and with it the series and axes that the member
    // pointers refer to.
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumWidth(320);
    return view;
}

// The theme resets the bars' colours, so they are set after it.
void FingersPage::Style() {
    StyleChart(chart_, palette());
    fingerRates_->setColor(ErrorColor());
    fingerRates_->setBorderColor(ErrorColor());
    fingerRates_->setLabelColor(QColor(0, 0, 0));  // on the orange bars
}

void FingersPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) Style();
    LazyPage::changeEvent(event);
}

void FingersPage::Refresh() {
    const std::vector<KeyStats>& keys = figures_.Keys();
    const std::vector<PairStats>& pairs = figures_.Pairs();

    const auto tallies = FingerTallies(keys, figures_.layout());
    double highest = 0;
    for (std::size_t f = 0; f < kFingerCount; ++f) {
        const double percent = tallies[f].MissRate() * 100.0;
        // Mirrors the order of the names: with nine fingers, finger 0 goes to slot 8, the top bar.
        fingerRates_->replace(static_cast<qsizetype>(kFingerCount - 1 - f), percent);
        highest = std::max(highest, percent);
    }
    // Leaves 15 % of headroom beyond the longest bar, rounded up to a whole per cent: 12 gives
    // 13.8 and so 14. With no misses the range is still 0 to 1, not empty.
    rateAxis_->setRange(0, std::max(1.0, std::ceil(highest * 1.15)));

    std::vector<QStringList> rows;
    // The count shown beside a time is of timed hits, while the miss tables show Typings().
    for (const KeyStats& k : SlowestKeys(keys, kTop, kMinSamples)) {
        rows.push_back({CharName(k.ch), MillisecondsText(k.tally.MeanHitMs()),
                        QString::number(k.tally.timedHits)});
    }
    Fill(slowestKeys_, rows);
    rows.clear();
    for (const KeyStats& k : MostMissedKeys(keys, kTop, kMinSamples)) {
        rows.push_back(
            {CharName(k.ch), MissRateText(k.tally.MissRate()), QString::number(k.tally.Typings())});
    }
    Fill(missedKeys_, rows);
    rows.clear();
    for (const PairStats& p : SlowestPairs(pairs, kTop, kMinSamples)) {
        rows.push_back({PairName(p), MillisecondsText(p.tally.MeanHitMs()),
                        QString::number(p.tally.timedHits)});
    }
    Fill(slowestPairs_, rows);
    rows.clear();
    for (const PairStats& p : MostMissedPairs(pairs, kTop, kMinSamples)) {
        rows.push_back(
            {PairName(p), MissRateText(p.tally.MissRate()), QString::number(p.tally.Typings())});
    }
    Fill(missedPairs_, rows);
}
