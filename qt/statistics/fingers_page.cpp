/*
 * Draws the miss rate of each finger as a bar chart, or as a table in its place, beside or above
 * four short lists of slow and often missed keys and pairs. The figures come from the shared
 * KeyFigures object, whose Changed signal leads to Reload; Refresh then rewrites the bars, the
 * lists and the lines of text below them. Bar figures are separate text items, so PlaceBarLabels
 * must run after whatever moves the bars: new values, a new plot area, a new style. Arrange
 * chooses between row and column by the page's width, and a zoom repeats it even when the
 * direction stays the same.
 */
#include "qt/statistics/fingers_page.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QResizeEvent>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "history/chart_ticks.h"
#include "practice/finger_rates.h"
#include "practice/weak_keys.h"
#include "practice/weak_pairs.h"
#include "practice/weak_spots.h"
#include "qt/figure_text.h"
#include "qt/statistics/chart_or_table.h"
#include "qt/statistics/chart_style.h"
#include "qt/statistics/figures_table.h"
#include "qt/statistics/key_figures.h"
#include "qt/statistics/key_figures_bar.h"
#include "qt/translations.h"
#include "qt/zoom_scale.h"
#include "text/cp1251.h"

namespace {

// The most rows a list gets, and the number of rows FitTenRows makes room for.
constexpr std::size_t kTop = 10;
// Handed to the rankings and medians below as the least number of samples, and quoted to the
// learner by ShowNote.
constexpr std::uint64_t kMinSamples = 20;
// A slow key is this much slower than the median at least: keys closer to it are not slow.
constexpr double kSlowMargin = 0.05;
// At 100 %: what the finger chart needs beyond its least width to write the fingers' names
// whole, its least width, and its least height above the tables.
constexpr int kWideChartExtra = 100;
constexpr int kChartWidth = 320;
constexpr int kChartHeightAbove = 300;

// Left little finger at the top, as the hands lie from left to right.
const char* const kFingerNames[kFingerCount] = {
    QT_TRANSLATE_NOOP("FingersPage", "левый мизинец"),
    QT_TRANSLATE_NOOP("FingersPage", "левый безымянный"),
    QT_TRANSLATE_NOOP("FingersPage", "левый средний"),
    QT_TRANSLATE_NOOP("FingersPage", "левый указательный"),
    QT_TRANSLATE_NOOP("FingersPage", "большие"),
    QT_TRANSLATE_NOOP("FingersPage", "правый указательный"),
    QT_TRANSLATE_NOOP("FingersPage", "правый средний"),
    QT_TRANSLATE_NOOP("FingersPage", "правый безымянный"),
    QT_TRANSLATE_NOOP("FingersPage", "правый мизинец"),
};

QTableWidget* MakeTable(const QString& title, const QString& what, const QString& figure,
                        QWidget* parent) {
    auto* table = new QTableWidget(0, 3, parent);
    table->setHorizontalHeaderLabels({what, figure, Qtr("FingersPage", "раз")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MakeKeyboardTable(table, title);
    // The lists have at most kTop rows and FitTenRows reserves the height for them, so there is
    // nothing to scroll to.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    return table;
}

// Ten rows show whole.
void FitTenRows(QTableWidget* table, double zoom) {
    // With a font 16 pixels high a row is 16 + 4 = 20, so ten take 200, to which the head's height
    // and a small scaled allowance are added.
    table->setMinimumHeight(table->verticalHeader()->defaultSectionSize() * static_cast<int>(kTop) +
                            table->horizontalHeader()->sizeHint().height() + Scaled(4, zoom));
}

QGroupBox* Titled(const QString& title, QWidget* inside, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(inside);
    return box;
}

// The rows, or a line that says why there are none.
void Fill(QTableWidget* table, const std::vector<QStringList>& rows, const QString& none = {}) {
    // An earlier "none" line leaves its first cell spanning three columns; kept, that span would
    // hide the figures of the first real row.
    table->clearSpans();
    // Without a `none` text an empty list simply ends up with no rows.
    if (rows.empty() && !none.isEmpty()) {
        table->setRowCount(1);
        table->setSpan(0, 0, 1, 3);
        table->setItem(0, 0, new QTableWidgetItem(none));
        return;
    }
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

// `figures` is kept by reference and must outlive the page. The chart, the tables and the layouts
// have to exist before the first Refresh, which writes into them unchecked.
FingersPage::FingersPage(KeyFigures& figures, QWidget* parent)
    : LazyPage(parent), figures_(figures) {
    bar_ = new KeyFiguresBar(figures, this);

    view_ = MakeChart();
    auto* fingers =
        new FiguresTable(Qtr("FingersPage", "Доля промахов по пальцам"),
                         {Qtr("FingersPage", "палец"), Qtr("FingersPage", "доля промахов"),
                          Qtr("FingersPage", "раз")},
                         this);
    // The same widget is given as the table's side and as the table, as nothing stands above it.
    chartOrTable_ = new ChartOrTable(view_, fingers, fingers,
                                     Qtr("FingersPage", "Таблица вместо диаграммы"), this);
    bar_->AddChoice(chartOrTable_->choice());

    const QString key = Qtr("FingersPage", "клавиша");
    const QString pair = Qtr("FingersPage", "сочетание");
    const QString time = Qtr("FingersPage", "время");
    const QString share = Qtr("FingersPage", "промахи");
    // The strings are only marked for translation here and translated where used, once as a
    // table's accessible name and again as its box's title.
    const char* const titles[] = {
        QT_TRANSLATE_NOOP("FingersPage", "Самые медленные клавиши"),
        QT_TRANSLATE_NOOP("FingersPage", "Клавиши с частыми промахами"),
        QT_TRANSLATE_NOOP("FingersPage", "Самые медленные сочетания"),
        QT_TRANSLATE_NOOP("FingersPage", "Сочетания с частыми промахами")};
    slowestKeys_ =
        MakeTable(Qtr("FingersPage", titles[0]), key, Qtr("FingersPage", "к медиане"), this);
    missedKeys_ = MakeTable(Qtr("FingersPage", titles[1]), key, share, this);
    slowestPairs_ = MakeTable(Qtr("FingersPage", titles[2]), pair, time, this);
    missedPairs_ = MakeTable(Qtr("FingersPage", titles[3]), pair, share, this);
    tables_ = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        QTableWidget* table = Tables()[i];
        FitTenRows(table, 1.0);
        // Lists 0 and 1, the keys, take the upper row of the grid, and 2 and 3, the pairs, the
        // lower one.
        tables_->addWidget(Titled(Qtr("FingersPage", titles[i]), table, this), i / 2, i % 2);
    }
    row_ = new QBoxLayout(QBoxLayout::LeftToRight);
    row_->addWidget(chartOrTable_, 1);
    row_->addLayout(tables_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addLayout(row_, 1);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    layout->addWidget(note_);
    // Gives the note its text before any figures are read; Refresh writes it again with the
    // median.
    ShowNote(std::nullopt);
    weakPairs_ = new QLabel(this);
    weakPairs_->setWordWrap(true);
    layout->addWidget(weakPairs_);
    switches_ = new QLabel(this);
    switches_->setWordWrap(true);
    layout->addWidget(switches_);
    // The page's least width is that of the chart above the tables; it lays them side by side
    // when there is room.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    connect(&figures_, &KeyFigures::Changed, this, [this] { Reload(); });
}

// Bars from the left little finger at the top to the right little finger at the bottom.
QChartView* FingersPage::MakeChart() {
    auto* chart = new QChart;
    chart->setTitle(Qtr("FingersPage", "Доля промахов по пальцам"));
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    auto* series = new QHorizontalBarSeries(chart);
    fingerRates_ = new QBarSet(Qtr("FingersPage", "доля промахов"), series);
    // The first bar lies at the bottom, so fingers go in from last to first. The zeros hold the
    // places that Refresh later replaces by index. Testing before the decrement lets the unsigned
    // counter stop after 0 instead of wrapping.
    for (std::size_t f = kFingerCount; f-- > 0;) fingerRates_->append(0);
    series->append(fingerRates_);
    chart->addSeries(series);
    auto* fingers = new QBarCategoryAxis(chart);
    for (std::size_t f = kFingerCount; f-- > 0;)
        fingers->append(Qtr("FingersPage", kFingerNames[f]));
    rateAxis_ = new QValueAxis(chart);
    rateAxis_->setLabelFormat("%.0f");
    rateAxis_->setTitleText(QString::fromUtf8("%"));
    // An axis must belong to the chart before the series can be attached to it.
    chart->addAxis(fingers, Qt::AlignLeft);
    chart->addAxis(rateAxis_, Qt::AlignBottom);
    series->attachAxis(fingers);
    series->attachAxis(rateAxis_);
    // The series' own labels sit in the middle of a bar and are cut at the plot's edge ("0,34 %"
    // showing as "34 %"): the figures are written here past each bar's end instead.
    for (std::size_t f = 0; f < kFingerCount; ++f) {
        // A child item of the chart, which moves with it and deletes it.
        auto* label = new QGraphicsSimpleTextItem(chart);
        label->setZValue(10);
        barLabels_.append(label);
    }
    // A resize moves the ends of the bars without changing their values, so the figures must
    // follow.
    connect(chart, &QChart::plotAreaChanged, this, [this] { PlaceBarLabels(); });
    // Style reads chart_, so it has to be set first.
    chart_ = chart;
    Style();
    // The view takes ownership of the chart.
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumWidth(kChartWidth);
    return view;
}

// The theme resets the bars' colours, so they are set after it.
void FingersPage::Style() {
    StyleChart(chart_, palette(), zoom());
    fingerRates_->setColor(ErrorColor());
    fingerRates_->setBorderColor(ErrorColor());
    PlaceBarLabels();
}

// Past the bar's end in the chart's text colour; inside the bar, in black on its orange, when
// the plot ends too soon after it.
void FingersPage::PlaceBarLabels() {
    // The plot area can change while the chart is still being built, before there is anything to
    // place.
    if (chart_ == nullptr || chart_->series().isEmpty()) return;
    QAbstractSeries* series = chart_->series().front();
    const QRectF plot = chart_->plotArea();
    const QColor outside = palette().color(QPalette::Text);
    const double gap = 4 * zoom();
    for (qsizetype i = 0; i < barLabels_.size(); ++i) {
        QGraphicsSimpleTextItem* label = barLabels_[i];
        label->setFont(ScaledFont(chart_->font(), zoom()));
        // In the series' coordinates x is the value and y the bar's number, so this is the middle
        // of the bar's far end.
        const QPointF end =
            chart_->mapToPosition(QPointF(fingerRates_->at(i), static_cast<double>(i)), series);
        const QRectF box = label->boundingRect();
        // With the plot ending at 300, a gap of 4 and a text 40 wide, a bar ending at 250 needs
        // 294 and its figure starts outside at 254. One ending at 270 would need 314, so its
        // figure goes inside, at 226.
        const bool fits = end.x() + gap + box.width() <= plot.right();
        label->setBrush(fits ? outside : QColor(0, 0, 0));
        label->setPos(fits ? end.x() + gap : end.x() - gap - box.width(),
                      end.y() - box.height() / 2);
    }
}

void FingersPage::Zoomed() {
    view_->setMinimumWidth(Scaled(kChartWidth, zoom()));
    for (QTableWidget* table : Tables()) FitTenRows(table, zoom());
    Style();
    // Forced, because the least sizes depend on the zoom even if the direction does not change.
    Arrange(width(), true);
}

QList<QTableWidget*> FingersPage::Tables() const {
    // The constructor pairs these with its titles by position, so the two orders must agree.
    return {slowestKeys_, missedKeys_, slowestPairs_, missedPairs_};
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
        // Turns a finger's number into its bar's, the reverse of the order in MakeChart: of nine
        // fingers, finger 0 is bar 8, the topmost.
        const auto bar = static_cast<qsizetype>(kFingerCount - 1 - f);
        fingerRates_->replace(bar, percent);
        barLabels_[bar]->setText(PercentText(percent));
        highest = std::max(highest, percent);
    }
    // The table: the fingers as the bars lie, from the left little finger down.
    chartOrTable_->table()->SetRows(static_cast<int>(kFingerCount), [tallies](int row, int column) {
        const KeyTally& t = tallies[static_cast<std::size_t>(row)];
        switch (column) {
            case 0:
                return Qtr("FingersPage", kFingerNames[row]);
            case 1:
                return PercentText(t.MissRate() * 100.0);
            default:
                return QString::number(t.Typings());
        }
    });
    // A third more than the longest bar leaves room for its figure.
    ApplyTicks(rateAxis_, RoundValueTicks(0, highest * 1.35, 5));
    // New values and a new axis range move the bars' ends even when the plot area stays as it was,
    // and then no signal would place the figures.
    PlaceBarLabels();

    ShowNote(MedianKeyMs(MergedByLetter(keys), kMinSamples));
    std::vector<QStringList> rows;
    for (const SlowKey& k : SlowerThanMedian(keys, kTop, kMinSamples, kSlowMargin)) {
        rows.push_back(
            {CharName(k.key.ch), SlowerText(k.slowerBy), QString::number(k.key.tally.Typings())});
    }
    // This list alone has a margin to pass, so it can be empty even after plenty of typing; the
    // line says so.
    Fill(slowestKeys_, rows, Qtr("FingersPage", "заметно медленных нет"));
    rows.clear();
    for (const KeyStats& k : MostMissedKeys(MergedByLetter(keys), kTop, kMinSamples)) {
        rows.push_back(
            {CharName(k.ch), MissRateText(k.tally.MissRate()), QString::number(k.tally.Typings())});
    }
    Fill(missedKeys_, rows);
    rows.clear();
    for (const PairStats& p : SlowestPairs(pairs, kTop, kMinSamples)) {
        // The count beside a mean time is that of the timed hits, not of all typings as in the
        // other lists.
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
    ShowWeakPairs(pairs);
    ShowSwitches(MedianKeyMs(MergedByLetter(keys), kMinSamples));
}

// The time from the last letter of one language to the first of the other, beside the
// learner's median key in the layout shown.
void FingersPage::ShowSwitches(std::optional<double> medianMs) {
    const KeyTally& t = figures_.Switches();
    // With no switch recorded the line is left empty rather than showing a zero.
    if (t.hits == 0) {
        switches_->clear();
        return;
    }
    QString text =
        Qtr("FingersPage", "Смена раскладки между русскими и английскими словами: %1 %2")
            .arg(t.hits)
            .arg(PluralOf(static_cast<std::int64_t>(t.hits), Qtr("Plural", "раз|раза|раз")));
    const std::optional<double> mean = t.MeanHitMs();
    // The mean may be missing although there are hits; the sentence then ends after the count.
    if (mean) {
        text += Qtr("FingersPage", ", в среднем %1").arg(MillisecondsText(mean));
        // Guards the division as well as a missing median. A mean of 600 ms against a median of
        // 200 ms reads as 3.0 times longer.
        if (medianMs && *medianMs > 0) {
            text += Qtr("FingersPage", " — в %1 раза дольше медианной клавиши (%2)")
                        .arg(Decimal(*mean / *medianMs, 1), MillisecondsText(medianMs));
        }
    }
    switches_->setText(text + '.');
}

// Each weak pair with the figure that makes it weak, as a ratio to the median pair's.
void FingersPage::ShowWeakPairs(const std::vector<PairStats>& pairs) {
    std::set<unsigned char> letters;
    // Collects the bytes that have a different upper case, which are the small letters: "a" goes
    // in, "A" and digits do not. The counter is an int because an unsigned char would wrap after
    // 255 and never end the loop.
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        if (Cp1251Upper(b) != b) letters.insert(b);
    }
    const PairsAgainstMedian judged = JudgePairs(pairs, letters, kMinSamples);
    QStringList weak;
    for (const PairAgainstMedian& j : judged.pairs) {
        // Stopping at the first pair below the limit relies on the pairs coming weakest first. The
        // tiny tolerance keeps a pair whose ratio equals the limit but for rounding.
        if (j.weakness < kClearlyWeak - 1e-9) break;
        // The larger ratio chooses the wording, and a tie goes to time: 1.8 for time against 1.2
        // for misses calls the pair slow.
        const bool bySlowness = j.timeRatio >= j.missRatio;
        weak << (bySlowness ? Qtr("FingersPage", "%1 — время в %2 раза больше медианы")
                            : Qtr("FingersPage", "%1 — промахов в %2 раза больше медианы"))
                    .arg(PairName(j.pair), Decimal(j.weakness, 1));
    }
    // No pair could be judged, so nothing is said; pairs judged but none weak get a sentence of
    // their own below.
    if (judged.pairs.empty()) {
        weakPairs_->clear();
        return;
    }
    const QString median =
        Qtr("FingersPage", "медиана сочетаний: %1, промахов %2")
            .arg(MillisecondsText(judged.medianMs), MissRateText(judged.medianMissRate));
    weakPairs_->setText(weak.isEmpty()
                            ? Qtr("FingersPage", "Слабых сочетаний не видно (%1).").arg(median)
                            : Qtr("FingersPage", "Слабые сочетания (%1): %2.")
                                  .arg(median, weak.join(QString::fromUtf8("; "))));
}

// The limits in the text are taken from the constants the lists use, so the note follows a change
// to them; 0.05 is written as 5 %.
void FingersPage::ShowNote(std::optional<double> medianMs) {
    QString text =
        Qtr("FingersPage",
            "В списках — не больше десяти, и только то, что набиралось не меньше "
            "%1 %2; заглавная и строчная буква — одна клавиша. Медленные клавиши — "
            "те, что хотя бы на %3 % медленнее медианы всех таких клавиш")
            .arg(kMinSamples)
            .arg(PluralOf(static_cast<std::int64_t>(kMinSamples), Qtr("Plural", "раза|раз|раз")))
            .arg(Decimal(kSlowMargin * 100, 0));
    // Left out while too little has been typed for a median.
    if (medianMs) text += QString::fromUtf8(" (%1)").arg(MillisecondsText(medianMs));
    note_->setText(text + '.');
}

void FingersPage::resizeEvent(QResizeEvent* event) {
    Arrange(event->size().width(), false);
    LazyPage::resizeEvent(event);
}

// Works out the direction from `width`, but touches the layout only when the direction changes, no
// least width has been set yet, or `always` is given. Doing it on every resize would set sizes
// again and could bring on further resizes.
void FingersPage::Arrange(int width, bool always) {
    const QMargins margins = layout()->contentsMargins();
    const int sides = margins.left() + margins.right();
    const int chart = std::max(view_->minimumSizeHint().width(), view_->minimumWidth());
    const int tables = tables_->minimumSize().width();
    // Side by side the chart needs room for the fingers' names.
    const int wide = chart + Scaled(kWideChartExtra, zoom()) + row_->spacing() + tables + sides;
    // With a chart of 320, 100 extra, a spacing of 6, tables of 400 and sides of 18, the row needs
    // 844; at 843 the chart goes above the tables.
    const QBoxLayout::Direction direction =
        width >= wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (row_->direction() != direction || minimumWidth() == 0 || always) {
        row_->setDirection(direction);
        // In a column the chart gets no stretch, so spare height goes to the tables, and the least
        // height set next keeps the chart readable.
        row_->setStretch(0, direction == QBoxLayout::LeftToRight ? 1 : 0);
        view_->setMinimumHeight(
            direction == QBoxLayout::LeftToRight ? 0 : Scaled(kChartHeightAbove, zoom()));
        // Recomputes the layout now, so that the least height read below belongs to the new
        // direction.
        layout()->activate();
        // The choices above keep their texts whole too.
        const int least = std::max({chart, tables, bar_->minimumSizeHint().width()});
        // The least width is that of the column even while side by side; otherwise the page could
        // not be narrowed enough to change back.
        setMinimumSize(least + sides, layout()->minimumSize().height());
    }
}

bool FingersPage::SideBySide() const { return row_->direction() == QBoxLayout::LeftToRight; }
