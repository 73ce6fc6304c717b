/*
 * Draws the learner's runs as two charts over time, speed and error share, or lists them in a
 * table, below a summary of the weeks. Refresh() asks the history for the runs the filter selects,
 * sets aside the undated and the too short, and turns the others into two parallel lists of points
 * that feed the dots, the daily means and the table. It also works out runsPerPixel_, which
 * Style() reads, so that value must be set before the charts are styled. The axis ends, the
 * grouping into days and the table's order all rely on runs coming oldest first. Zoom and palette
 * changes only restyle the charts, without reading the history.
 */
#include "qt/statistics/progress_page.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSpinBox>
#include <QTimeZone>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "history/chart_ticks.h"
#include "practice/week_summary.h"
#include "qt/figure_text.h"
#include "qt/statistics/chart_or_table.h"
#include "qt/statistics/chart_style.h"
#include "qt/statistics/figures_table.h"
#include "qt/statistics/week_summary_view.h"
#include "qt/translations.h"
#include "qt/zoom_scale.h"

namespace {

// A run's dot at 100 %, in pixels: big enough to see one run alone.
constexpr int kDotSize = 5;
// A chart's least height at 100 %.
constexpr int kChartHeight = 220;

// The dot of a run, `size` pixels across, more transparent the more runs share a pixel column,
// so that a cloud of thousands still shows where it is dense.
QImage Dot(QColor color, double runsPerPixel, int size) {
    QImage dot(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before anything is drawn on it.
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Both bounds are strict: 3000 runs over 600 pixels make 5 a pixel and alpha 50, 1200 make 2
    // and alpha 90, and exactly 1 a pixel still gets 170.
    color.setAlpha(runsPerPixel > 4 ? 50 : runsPerPixel > 1 ? 90 : 170);
    p.setBrush(color);
    // A margin of a twentieth on each side keeps the smoothed rim inside the image: a 5-pixel dot
    // is a circle 4.5 across, starting at 0.25.
    const double edge = 0.05 * size;
    p.drawEllipse(QRectF(edge, edge, size - 2 * edge, size - 2 * edge));
    return dot;
}

// Ticks from 0 to a round top a little above the highest point.
ValueTicks ValueAxisUpTo(double highest) { return RoundValueTicks(0, highest * 1.08, 6); }

constexpr int kTimeIntervals = 8;

}  // namespace

// The history is held by reference and must outlive the page; the course is read only here, for
// its number of lessons. The speed and error limits are fixed for the page's life, which is why
// their texts can be composed once.
ProgressPage::ProgressPage(const RunQueries& history, std::string profileKey, const Course& course,
                           int minSpeed, int maxErrorPercent, QWidget* parent)
    : LazyPage(parent),
      history_(history),
      profileKey_(std::move(profileKey)),
      minSpeed_(minSpeed),
      maxErrorPercent_(maxErrorPercent) {
    filter_ = new QComboBox(this);
    // Filter() casts the index of the chosen entry straight to RunFilter::Kind, so a new or moved
    // entry needs the same change in that enum.
    filter_->addItems({Qtr("ProgressPage", "Все занятия"), Qtr("ProgressPage", "Уроки курса"),
                       Qtr("ProgressPage", "Один урок"), Qtr("ProgressPage", "Файлы"),
                       Qtr("ProgressPage", "Тренировки слабых клавиш")});
    lesson_ = new QSpinBox(this);
    // A course without lessons still leaves the valid range 1 to 1.
    lesson_->setRange(1, std::max(1, course.LessonCount()));
    lesson_->setPrefix(Qtr("ProgressPage", "урок "));
    // The filter starts at its first entry, all runs, where a lesson number has no use; the
    // handler below enables the box for kOneLesson.
    lesson_->setEnabled(false);
    auto* choice = new QHBoxLayout;
    auto* show = new QLabel(Qtr("ProgressPage", "Показать:"), this);
    show->setBuddy(filter_);
    choice->addWidget(show);
    choice->addWidget(filter_);
    choice->addWidget(lesson_);
    choice->addStretch();

    week_ = new WeekSummaryView(this);
    // Read first: Tab reaches the summary before the choices below it.
    QWidget::setTabOrder(week_, filter_);
    QWidget::setTabOrder(filter_, lesson_);
    speed_ = MakeChart(Qtr("ProgressPage", "Скорость"),
                       Qtr("ProgressPage", "Требуемая: %1").arg(SpeedText(minSpeed)),
                       Qtr("ProgressPage", "симв/мин"));
    errors_ = MakeChart(Qtr("ProgressPage", "Ошибки"),
                        Qtr("ProgressPage", "Допустимо: %1 %").arg(maxErrorPercent),
                        Qtr("ProgressPage", "% ошибок"));
    // This first styling uses zoom 1 and a density of 0, so the dots start at their most opaque;
    // Refresh() styles the charts again with the real density.
    Style(speed_, SpeedColor());
    Style(errors_, ErrorColor());

    note_ = new QLabel(this);
    note_->setWordWrap(true);
    note_->hide();

    // The two charts, or the table of their runs with the limits they draw said above it.
    auto* charts = new QWidget(this);
    auto* chartsLayout = new QVBoxLayout(charts);
    chartsLayout->setContentsMargins(0, 0, 0, 0);
    for (RunChart* c : {&speed_, &errors_}) {
        // The view takes ownership of the chart, which MakeChart() created without a parent.
        c->view = new QChartView(c->chart, charts);
        c->view->setRenderHint(QPainter::Antialiasing);
        c->view->setMinimumHeight(kChartHeight);
        chartsLayout->addWidget(c->view, 1);
    }
    auto* tableSide = new QWidget(this);
    const QString limits = Qtr("ProgressPage",
                               "Требуемая скорость — %1, допустимая доля ошибок — %2 %. Сверху — "
                               "последние занятия.")
                               .arg(SpeedText(minSpeed))
                               .arg(maxErrorPercent);
    auto* caption = new QLabel(limits, tableSide);
    caption->setWordWrap(true);
    auto* table = new FiguresTable(Qtr("ProgressPage", "Занятия: скорость и ошибки"),
                                   {Qtr("ProgressPage", "дата и время"),
                                    Qtr("ProgressPage", "скорость"), Qtr("ProgressPage", "ошибки")},
                                   tableSide);
    table->setAccessibleDescription(limits);
    auto* tableLayout = new QVBoxLayout(tableSide);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(caption);
    tableLayout->addWidget(table, 1);
    chartOrTable_ = new ChartOrTable(charts, tableSide, table,
                                     Qtr("ProgressPage", "Таблица вместо графиков"), this);
    // Goes in before the stretch that ends the row, to stay beside the other choices.
    choice->insertWidget(choice->count() - 1, chartOrTable_->choice());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(week_);
    layout->addLayout(choice);
    layout->addWidget(chartOrTable_, 1);
    layout->addWidget(note_);

    // The lesson box is switched before the reload. Until the page has been shown, Reload() does
    // nothing, and the first load reads whatever the controls then say.
    connect(filter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        lesson_->setEnabled(index == static_cast<int>(RunFilter::Kind::kOneLesson));
        Reload();
    });
    connect(lesson_, &QSpinBox::valueChanged, this, [this] { Reload(); });
}

// Builds one chart with its three series and two axes, all children of the chart, so the returned
// struct only borrows its pointers. The view stays null until the constructor creates it, and the
// series stay empty until Refresh().
ProgressPage::RunChart ProgressPage::MakeChart(const QString& name, const QString& limitName,
                                               const QString& axisTitle) {
    RunChart c;
    c.chart = new QChart;
    c.chart->legend()->setAlignment(Qt::AlignTop);
    c.chart->setLocalizeNumbers(true);
    c.chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    c.points = new QLineSeries(c.chart);
    c.points->setName(name);
    c.mean = new QLineSeries(c.chart);
    c.mean->setName(Qtr("ProgressPage", "среднее за день"));
    c.limit = new QLineSeries(c.chart);
    c.limit->setName(limitName);
    c.chart->addSeries(c.points);
    c.chart->addSeries(c.mean);
    c.chart->addSeries(c.limit);
    c.time = new QDateTimeAxis(c.chart);
    c.value = new QValueAxis(c.chart);
    c.value->setTitleText(axisTitle);
    c.chart->addAxis(c.time, Qt::AlignBottom);
    c.chart->addAxis(c.value, Qt::AlignLeft);
    // Series and axes must already be in the chart to be attached. Without the attachment the
    // series would not follow the ranges set on these axes.
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{c.points, c.mean, c.limit}) {
        s->attachAxis(c.time);
        s->attachAxis(c.value);
    }
    return c;
}

// The theme resets the series' pens, so they are set after it.
void ProgressPage::Style(const RunChart& c, const QColor& color) {
    StyleChart(c.chart, palette(), zoom());
    // A run is a dot with no line between: ten thousand runs make a cloud, the daily means
    // the trend. A pre-drawn marker keeps ten thousand of them cheap to paint.
    QPen none(color);
    none.setStyle(Qt::NoPen);
    c.points->setPen(none);
    // The marker size and the image's width are the same number, so the dot is drawn without
    // rescaling; change them together.
    const int dot = Scaled(kDotSize, zoom());
    c.points->setMarkerSize(dot);
    c.points->setLightMarker(Dot(color, runsPerPixel_, dot));
    // A factor below 100 makes darker() lighten: 70 multiplies the brightness by about 1.4 on a
    // dark palette, while 140 divides it by 1.4 on a light one. Either way the mean stands out
    // from the dots.
    QPen mean(color.darker(IsDarkPalette(palette()) ? 70 : 140));
    mean.setWidthF(2 * zoom());
    c.mean->setPen(mean);
    QPen limit(LimitColor(palette()));
    limit.setWidthF(1.5 * zoom());
    limit.setStyle(Qt::DashLine);
    c.limit->setPen(limit);
}

// The dots are images of a fixed pixel size and the pens have explicit widths, so both charts are
// styled anew to take on the zoom.
void ProgressPage::Zoomed() {
    for (const RunChart* c : {&speed_, &errors_}) {
        c->view->setMinimumHeight(Scaled(kChartHeight, zoom()));
    }
    Style(speed_, SpeedColor());
    Style(errors_, ErrorColor());
}

void ProgressPage::changeEvent(QEvent* event) {
    // The limit's colour and the shade of the mean line are taken from the palette at styling time
    // and would otherwise stay those of the old theme.
    if (event->type() == QEvent::PaletteChange) {
        Style(speed_, SpeedColor());
        Style(errors_, ErrorColor());
    }
    LazyPage::changeEvent(event);
}

RunFilter ProgressPage::Filter() const {
    RunFilter filter;
    filter.kind = static_cast<RunFilter::Kind>(filter_->currentIndex());
    // Filled in for every kind, though the number matters only for kOneLesson.
    filter.lesson = lesson_->value();
    return filter;
}

namespace {

// Local days by the offset from UTC at noon of each UTC day. The offset comes from a QTimeZone,
// which reads the zone's rules once: a local QDateTime asks the C library, which looks at
// /etc/localtime again every time.
class LocalDays {
  public:
    // Returns the number of the local day counted from the epoch. At 79,200 s, 22:00 UTC on day 0,
    // an offset of 10,800 s gives 90,000 s and so day 1.
    qint64 DayOf(double msSinceEpoch) {
        const auto seconds = static_cast<qint64>(std::floor(msSinceEpoch / 1000));
        // Integer division rounds toward zero, so a negative remainder takes one day off: second
        // -1 gives 0 - 1, the day before the epoch.
        const qint64 utcDay = seconds / 86'400 - (seconds % 86'400 < 0);
        // The zone is asked only when the UTC day changes, which for points in time order means
        // once for each day that has runs.
        if (utcDay != utcDay_) {
            utcDay_ = utcDay;
            offset_ = zone_.offsetFromUtc(
                QDateTime::fromSecsSinceEpoch(utcDay * 86'400 + 43'200, Qt::UTC));
        }
        const qint64 local = seconds + offset_;
        return local / 86'400 - (local % 86'400 < 0);
    }

  private:
    const QTimeZone zone_ = QTimeZone::systemTimeZone();
    // A value no real day can have, so the first call always fetches the offset.
    qint64 utcDay_ = std::numeric_limits<qint64>::min();
    int offset_ = 0;
};

// Each local day's mean of the points, at the mean time of its runs; points come in time order.
QList<QPointF> DailyMeans(const QList<QPointF>& points) {
    // Works in one pass, closing a day when the next one begins. Points out of time order would
    // split a day into several means.
    QList<QPointF> means;
    LocalDays days;
    qint64 day = std::numeric_limits<qint64>::min();
    QPointF sum;
    int count = 0;
    const auto close = [&] {
        // Dividing the point averages time and value together: runs at 1000 and 3000 with speeds
        // 200 and 300 give one point at 2000 with 250. The count is zero only before the first
        // point, when there is no day to close.
        if (count > 0) means.append(sum / count);
    };
    for (const QPointF& p : points) {
        const qint64 d = days.DayOf(p.x());
        if (d != day) {
            close();
            day = d;
            sum = QPointF();
            count = 0;
        }
        sum += p;
        ++count;
    }
    // The last day has no later point to close it.
    close();
    return means;
}

}  // namespace

// The summary covers the whole profile: the filter below it plays no part. The limits go along as
// the target to compare with.
void ProgressPage::ShowWeek() {
    const std::int64_t now = now_ ? now_() : QDateTime::currentSecsSinceEpoch();
    week_->Show(SummariseWeeks(history_, profileKey_, now),
                StandingTarget{minSpeed_, maxErrorPercent_});
}

void ProgressPage::Refresh() {
    ShowWeek();
    const std::vector<RunRecord> runs = history_.Runs(profileKey_, Filter());
    QList<QPointF> speeds;
    QList<QPointF> shares;
    speeds.reserve(static_cast<qsizetype>(runs.size()));
    shares.reserve(static_cast<qsizetype>(runs.size()));
    int undated = 0;
    int tooShort = 0;
    // Starting from the limits keeps the dashed line on the chart even when every run lies below
    // it or there are none: a required speed of 200 with a best run of 180 asks for an axis up to
    // at least 216.
    double fastest = minSpeed_;
    double worst = maxErrorPercent_;
    for (const RunRecord& run : runs) {
        // Checked before the length, so a run that is both undated and short is counted once, as
        // undated.
        if (!run.finishedAt) {
            ++undated;
            continue;
        }
        // Wrong keystrokes count toward the length too: a run is judged by all that was typed, not
        // only by what came out right.
        if (run.characters + run.errors < kShortestCountedRun) {
            ++tooShort;
            continue;
        }
        // The history keeps seconds, while the time axis works in milliseconds.
        const auto at = static_cast<double>(*run.finishedAt) * 1000.0;
        speeds.append(QPointF(at, run.speedCpm));
        shares.append(QPointF(at, run.errorPercent));
        fastest = std::max(fastest, run.speedCpm);
        worst = std::max(worst, run.errorPercent);
    }

    // Runs come oldest first; the axis reaches a little past them to round times.
    std::int64_t first = (now_ ? now_() : QDateTime::currentSecsSinceEpoch()) - 7 * 86'400;
    std::int64_t last = first + 7 * 86'400;
    if (!speeds.isEmpty()) {
        first = static_cast<std::int64_t>(speeds.front().x() / 1000);
        last = static_cast<std::int64_t>(speeds.back().x() / 1000);
        // Two per cent of the span on each side, but at least five minutes: ten days, 864,000 s,
        // get 17,280 s, and a single run, whose span is 0, still gets an axis of ten minutes.
        const std::int64_t pad = std::max<std::int64_t>((last - first) / 50, 300);
        first -= pad;
        last += pad;
    }
    // One offset, taken at the middle of the span, serves all the ticks, even if the clocks change
    // somewhere along the axis.
    const int offset = QTimeZone::systemTimeZone().offsetFromUtc(
        QDateTime::fromSecsSinceEpoch(first + (last - first) / 2, Qt::UTC));
    const TimeTicks time = RoundTimeTicks(first, last, offset, kTimeIntervals);
    const double from = static_cast<double>(time.from) * 1000;
    const double to = static_cast<double>(time.to) * 1000;
    const auto fill = [&](RunChart& c, QList<QPointF> points, double limit, double highest) {
        // One day's mean is no trend: the line comes with the second day.
        QList<QPointF> means = DailyMeans(points);
        if (means.size() < 2) means.clear();
        // An empty series would still keep its entry in the legend, so the marker is hidden and
        // shown together with the line.
        for (QLegendMarker* marker : c.chart->legend()->markers(c.mean)) {
            marker->setVisible(!means.isEmpty());
        }
        c.mean->replace(std::move(means));
        c.points->replace(std::move(points));
        // Two points at the ends of the rounded axis, not at the first and last run, carry the
        // limit across the whole plot.
        c.limit->replace(QList<QPointF>{{from, limit}, {to, limit}});
        ApplyTicks(c.time, time);
        ApplyTicks(c.value, ValueAxisUpTo(highest));
    };
    const double plotWidth = speed_.chart->plotArea().width();
    // A plot of 100 pixels or less is taken as not laid out yet, and 600 stands in for its width.
    // This has to come before Style(), which draws the dots by it, and before the list is moved
    // away below.
    runsPerPixel_ = static_cast<double>(speeds.size()) / (plotWidth > 100 ? plotWidth : 600);
    Style(speed_, SpeedColor());
    Style(errors_, ErrorColor());
    // The table shares the charts' points (the lists are shared, not copied), newest first.
    chartOrTable_->table()->SetRows(
        static_cast<int>(speeds.size()), [speeds, shares](int row, int column) {
            // The lists run oldest first, so row 0 takes the last index: of 10 runs, row 0 shows
            // number 9 and row 9 shows number 0. Both lists are filled together, so one index
            // serves speed and errors.
            const qsizetype i = speeds.size() - 1 - row;
            switch (column) {
                case 0:
                    return LocalDateTime(static_cast<std::int64_t>(speeds[i].x() / 1000));
                case 1:
                    return SpeedText(speeds[i].y());
                default:
                    return PercentText(shares[i].y());
            }
        });
    // The lists are given away only now: the table's callback already holds its own copies, and
    // nothing after this reads them.
    fill(speed_, std::move(speeds), minSpeed_, fastest);
    fill(errors_, std::move(shares), maxErrorPercent_, worst);

    QStringList notes;
    // Said only when the filter finds nothing at all. If runs exist but none reached the charts,
    // the notes below explain why.
    if (runs.empty()) notes << Qtr("ProgressPage", "Занятий такого рода ещё не было.");
    if (tooShort > 0) {
        notes << Qtr("ProgressPage",
                     "Занятий короче %1 %2: %3; на графиках их нет, в CSV они есть.")
                     .arg(kShortestCountedRun)
                     .arg(PluralOf(kShortestCountedRun, Qtr("Plural", "символа|символов|символов")))
                     .arg(tooShort);
    }
    if (undated > 0) {
        notes << Qtr("ProgressPage",
                     "Результатов, перенесённых без даты из прежних версий: %1; "
                     "на графиках их нет.")
                     .arg(undated);
    }
    note_->setText(notes.join('\n'));
    // Hidden when there is nothing to say, so that an empty label takes no room under the charts.
    note_->setVisible(!notes.isEmpty());
}
