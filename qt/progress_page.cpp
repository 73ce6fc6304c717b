/*
 * Charts a profile's finished runs over time, speed in one chart and error share in the other,
 * each with daily means and a dashed line at the limit. The constructor builds the controls and
 * both charts once; after that Refresh only replaces the data. It asks the history for the runs
 * that Filter describes, turns them into points, groups those into local days for the means, and
 * then sets the axes. Colours are kept apart in Style, so a palette change can restyle the charts
 * without reading the history again.
 */
#include "qt/progress_page.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLegend>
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

#include "qt/chart_style.h"

namespace {

// The circle is 5 pixels wide inside a 6-pixel image, which leaves half a pixel on each side for
// the smoothed edge. The partial opacity makes overlapping dots look denser where runs crowd
// together.
QImage Dot(QColor color) {
    constexpr int kSize = 6;
    QImage dot(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    color.setAlpha(150);
    p.setBrush(color);
    p.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
    return dot;
}

// Rounds a chart's top up to a whole step, leaving room above the highest point.
double TopOf(double highest, double step) {
    // A highest value of 310 with step 50 becomes 341, or 6.82 steps, so the top is 350. The outer
    // maximum keeps the axis from collapsing to zero height when the highest value is 0.
    return std::max(step, std::ceil(highest * 1.1 / step) * step);
}

}  // namespace

ProgressPage::ProgressPage(const RunHistory& history, std::string profileKey, const Course& course,
                           int minSpeed, int maxErrorPercent, QWidget* parent)
    : LazyPage(parent),
      history_(history),
      profileKey_(std::move(profileKey)),
      minSpeed_(minSpeed),
      maxErrorPercent_(maxErrorPercent) {
    filter_ = new QComboBox(this);
    // The order of these entries must follow RunFilter::Kind, since the current index is cast
    // straight to that type.
    filter_->addItems({QString::fromUtf8("Все занятия"), QString::fromUtf8("Уроки курса"),
                       QString::fromUtf8("Один урок"), QString::fromUtf8("Файлы"),
                       QString::fromUtf8("Тренировки слабых клавиш")});
    lesson_ = new QSpinBox(this);
    // A course without lessons still gets the valid range 1 to 1.
    lesson_->setRange(1, std::max(1, course.LessonCount()));
    lesson_->setPrefix(QString::fromUtf8("урок "));
    lesson_->setEnabled(false);
    auto* choice = new QHBoxLayout;
    auto* show = new QLabel(QString::fromUtf8("Показать:"), this);
    show->setBuddy(filter_);
    choice->addWidget(show);
    choice->addWidget(filter_);
    choice->addWidget(lesson_);
    choice->addStretch();

    speed_ = MakeChart(QString::fromUtf8("Скорость"),
                       QString::fromUtf8("Требуемая: %1 зн/мин").arg(minSpeed),
                       QString::fromUtf8("знаков в минуту"), "%.0f");
    errors_ = MakeChart(QString::fromUtf8("Ошибки"),
                        QString::fromUtf8("Допустимо: %1 %").arg(maxErrorPercent),
                        QString::fromUtf8("% ошибок"), "%.1f");
    Style(speed_, SpeedColor());
    Style(errors_, ErrorColor());

    note_ = new QLabel(this);
    note_->setWordWrap(true);
    note_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    for (QChart* chart : {speed_.chart, errors_.chart}) {
        // The view takes ownership of the chart. Both views have the same stretch, so they share
        // the spare height equally.
        auto* view = new QChartView(chart, this);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(180);
        layout->addWidget(view, 1);
    }
    layout->addWidget(note_);

    // Connected after the controls are filled: adding the entries and setting the range emit these
    // same signals, which would otherwise call Reload in the middle of construction.
    connect(filter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        lesson_->setEnabled(index == static_cast<int>(RunFilter::Kind::kOneLesson));
        Reload();
    });
    connect(lesson_, &QSpinBox::valueChanged, this, [this] { Reload(); });
}

ProgressPage::RunChart ProgressPage::MakeChart(const QString& name, const QString& limitName,
                                               const QString& axisTitle,
                                               const QString& labelFormat) {
    RunChart c;
    c.chart = new QChart;
    c.chart->setMargins(QMargins(4, 4, 4, 4));
    c.chart->legend()->setAlignment(Qt::AlignTop);
    c.chart->setLocalizeNumbers(true);
    c.chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    c.points = new QLineSeries(c.chart);
    c.points->setName(name);
    c.mean = new QLineSeries(c.chart);
    c.mean->setName(QString::fromUtf8("среднее за день"));
    c.limit = new QLineSeries(c.chart);
    c.limit->setName(limitName);
    c.chart->addSeries(c.points);
    c.chart->addSeries(c.mean);
    c.chart->addSeries(c.limit);
    c.time = new QDateTimeAxis(c.chart);
    c.time->setFormat("dd.MM.yy");
    c.time->setTickCount(7);
    c.value = new QValueAxis(c.chart);
    c.value->setLabelFormat(labelFormat);
    c.value->setTitleText(axisTitle);
    // The axes and series must belong to the chart before they can be attached to each other, so
    // this comes after addSeries and before the loop. All three series share both axes and so the
    // same scale.
    c.chart->addAxis(c.time, Qt::AlignBottom);
    c.chart->addAxis(c.value, Qt::AlignLeft);
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{c.points, c.mean, c.limit}) {
        s->attachAxis(c.time);
        s->attachAxis(c.value);
    }
    return c;
}

// The theme resets the series' pens, so they are set after it.
void ProgressPage::Style(const RunChart& c, const QColor& color) {
    StyleChart(c.chart, palette());
    // A run is a dot with no line between: ten thousand runs make a cloud, the daily means
    // the trend. A pre-drawn marker keeps ten thousand of them cheap to paint.
    QPen none(color);
    none.setStyle(Qt::NoPen);
    c.points->setPen(none);
    c.points->setLightMarker(Dot(color));
    // A factor below 100 makes darker() return a lighter colour, so the mean line stands out from
    // the dots on dark and light backgrounds alike.
    QPen mean(color.darker(IsDarkPalette(palette()) ? 70 : 140));
    mean.setWidthF(2);
    c.mean->setPen(mean);
    QPen limit(LimitColor(palette()));
    limit.setWidthF(1.5);
    limit.setStyle(Qt::DashLine);
    c.limit->setPen(limit);
}

void ProgressPage::changeEvent(QEvent* event) {
    // The mean and limit pens are derived from the palette, so they have to be worked out again
    // when it changes.
    if (event->type() == QEvent::PaletteChange) {
        Style(speed_, SpeedColor());
        Style(errors_, ErrorColor());
    }
    LazyPage::changeEvent(event);
}

RunFilter ProgressPage::Filter() const {
    RunFilter filter;
    filter.kind = static_cast<RunFilter::Kind>(filter_->currentIndex());
    // The lesson number is filled in whatever the kind, even while its box is disabled.
    filter.lesson = lesson_->value();
    return filter;
}

namespace {

// Local days by the offset from UTC at noon of each UTC day. The offset comes from a QTimeZone,
// which reads the zone's rules once: a local QDateTime asks the C library, which looks at
// /etc/localtime again every time.
class LocalDays {
  public:
    qint64 DayOf(double msSinceEpoch) {
        const auto seconds = static_cast<qint64>(std::floor(msSinceEpoch / 1000));
        // Division truncates towards zero, so a negative remainder takes one more day off: second
        // -1 belongs to day -1, not day 0.
        const qint64 utcDay = seconds / 86'400 - (seconds % 86'400 < 0);
        // One offset serves a whole UTC day, so points in time order cost one zone lookup per day
        // on which there are runs.
        if (utcDay != utcDay_) {
            utcDay_ = utcDay;
            offset_ = zone_.offsetFromUtc(
                QDateTime::fromSecsSinceEpoch(utcDay * 86'400 + 43'200, Qt::UTC));
        }
        // With an offset of three hours, 22:30 UTC is second 81,000 of its day; adding 10,800
        // gives 91,800, which falls in the next local day.
        const qint64 local = seconds + offset_;
        return local / 86'400 - (local % 86'400 < 0);
    }

  private:
    const QTimeZone zone_ = QTimeZone::systemTimeZone();
    // No real day has this value, so the first call always looks up the offset.
    qint64 utcDay_ = std::numeric_limits<qint64>::min();
    int offset_ = 0;
};

// Each local day's mean of the points, at the mean time of its runs; points come in time order.
QList<QPointF> DailyMeans(const QList<QPointF>& points) {
    QList<QPointF> means;
    LocalDays days;
    qint64 day = std::numeric_limits<qint64>::min();
    QPointF sum;
    int count = 0;
    // Dividing the summed point averages time and value together: runs of 300 at 10:00 and 340 at
    // 12:00 give 320 at 11:00. The count check skips the call made before the first day has any
    // points.
    const auto close = [&] {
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
    // The loop closes a day only when the next one begins, so the last day is closed here.
    close();
    return means;
}

}  // namespace

void ProgressPage::Refresh() {
    const std::vector<RunRecord> runs = history_.Runs(profileKey_, Filter());
    QList<QPointF> speeds;
    QList<QPointF> shares;
    speeds.reserve(static_cast<qsizetype>(runs.size()));
    shares.reserve(static_cast<qsizetype>(runs.size()));
    int undated = 0;
    // Starting from the limits keeps the limit line inside the chart even when every run lies
    // below it.
    double fastest = minSpeed_;
    double worst = maxErrorPercent_;
    for (const RunRecord& run : runs) {
        if (!run.finishedAt) {
            ++undated;
            continue;
        }
        // The history keeps seconds, while the time axis counts milliseconds.
        const auto at = static_cast<double>(*run.finishedAt) * 1000.0;
        speeds.append(QPointF(at, run.speedCpm));
        shares.append(QPointF(at, run.errorPercent));
        fastest = std::max(fastest, run.speedCpm);
        worst = std::max(worst, run.errorPercent);
    }

    // Runs come oldest first; a single day is widened so its points stand clear of the edges.
    const double day = 86'400'000.0;
    // Without dated runs the axis shows the last seven days.
    double from = QDateTime::currentMSecsSinceEpoch() - 7 * day;
    double to = QDateTime::currentMSecsSinceEpoch();
    if (!speeds.isEmpty()) {
        from = speeds.front().x();
        to = speeds.back().x();
        // The padding is 2 % of the span but at least half a day: a single run gets an axis one
        // day wide, and a span of 100 days gets 2 days at each end.
        const double pad = std::max((to - from) * 0.02, day / 2);
        from -= pad;
        to += pad;
    }
    const auto fill = [&](RunChart& c, QList<QPointF> points, double limit, double top) {
        // The means are taken first, because the next line moves the points away.
        c.mean->replace(DailyMeans(points));
        c.points->replace(std::move(points));
        c.limit->replace(QList<QPointF>{{from, limit}, {to, limit}});
        c.time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(from)),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(to)));
        c.value->setRange(0, top);
        // Rounds the range and the tick spacing to even numbers, so it has to follow setRange.
        c.value->applyNiceNumbers();
    };
    fill(speed_, std::move(speeds), minSpeed_, TopOf(fastest, 50));
    fill(errors_, std::move(shares), maxErrorPercent_, TopOf(worst, 5));

    if (runs.empty()) {
        note_->setText(QString::fromUtf8("Занятий такого рода ещё не было."));
    } else if (undated > 0) {
        note_->setText(
            QString::fromUtf8("Результатов, перенесённых без даты из прежних версий: %1; "
                              "на графиках их нет.")
                .arg(undated));
    }
    // The condition repeats the two branches above, so text left from an earlier filter is hidden
    // when neither applies. If all runs are undated, the charts stay empty and the note gives
    // their number.
    note_->setVisible(runs.empty() || undated > 0);
}
