// The statistics window's figures on made-to-order runs: chart ticks and labels, short runs,
// times within a day, slow keys, the speed map, plural forms, the week, small screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "fakes/courses.h"
#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "keyboard/fingers.h"
#include "qt/figure_text.h"
#include "qt/statistics/chart_style.h"
#include "qt/statistics/course_page.h"
#include "qt/statistics/fingers_page.h"
#include "qt/statistics/key_figures_bar.h"
#include "qt/statistics/key_heat_map.h"
#include "qt/statistics/keyboard_page.h"
#include "qt/statistics/progress_page.h"
#include "qt/statistics/statistics_window.h"
#include "qt/statistics/week_summary_view.h"
#include "text/cp1251.h"

// Readable failures.
inline std::ostream& operator<<(std::ostream& out, const QString& s) {
    return out << '"' << s.toStdString() << '"';
}
// Qt::ISODate stops at whole seconds, so two times that differ only in milliseconds print alike in
// a failure.
inline std::ostream& operator<<(std::ostream& out, const QDateTime& t) {
    return out << t.toString(Qt::ISODate).toStdString();
}

namespace {

const std::string kAnna = "Анна.5e88";
// These two go to the window as the lessons' target. Some expected texts repeat the speed as a
// literal, such as "Требуемая: 160 симв/мин", and have to change together with it.
constexpr int kMinSpeed = 160;
constexpr int kMaxErrors = 3;

// One profile's runs made to order, for the pages' figures.
class StatisticsFiguresTest : public ::testing::Test {
  protected:
    // A run of `characters` typed correctly and `errors` wrong in `ms`, with its key figures.
    void Run(std::int64_t at, int characters, int errors, std::int64_t ms,
             std::vector<CharFigures> chars = {}) {
        // Speed is correct characters per minute: 400 in 120'000 ms gives 200. The error share is
        // measured against the correct characters, not against all that were typed, so it can pass
        // 100 %: 4 errors to 3 characters give 133 %. A run without correct characters takes 0
        // instead of dividing by zero; `ms` must not be 0.
        RunRecord run =
            LessonRun(kAnna, 1, at, characters * 60'000.0 / static_cast<double>(ms),
                      characters == 0 ? 0 : errors * 100.0 / characters, RunOutcome::kPassed);
        // LessonRun is given only the rates, so the counts and the duration are set here to the
        // numbers those rates came from. The weekly totals and the limit on short runs are checked
        // through these fields.
        run.characters = characters;
        run.errors = errors;
        run.durationMs = ms;
        RunFigures figures;
        figures.chars = std::move(chars);
        history.Record(run, std::move(figures));
    }
    // A key typed `typings` times, `misses` of them wrong, each hit taking `ms`.
    static CharFigures Key(unsigned char ch, std::uint64_t typings, std::uint64_t misses,
                           std::uint64_t ms) {
        // The counts are unsigned: `misses` must not exceed `typings`, or the difference wraps
        // round to a huge number.
        const std::uint64_t hits = typings - misses;
        // Time is stored as a sum with the number of hits it covers, so the mean comes back as
        // `ms`. Key(0xE0, 40, 4, 300) holds 36 hits, 4 misses and 10'800 ms over 36 hits: a mean
        // of 300 ms and a miss rate of 10 %. The last braces leave the keys typed instead empty.
        return {ch, {hits, misses, hits * ms, hits}, {}};
    }
    // A moment in December 2026 by the local clock. The pages' hours and dates are compared as
    // local times too, so the tests don't depend on the machine's time zone.
    static std::int64_t Local(int day, int hour, int minute) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute)).toSecsSinceEpoch();
    }
    // Shows a page in the window at a size where it has room.
    void Show(LazyPage* page) {
        // The events are processed last so that the layout has settled before a test reads plot
        // areas, label boxes or pixels. Tests that compare only texts and counts call
        // EnsureLoaded() instead and show nothing.
        window.resize(960, 720);
        window.ShowPage(page);
        window.show();
        QApplication::processEvents();
    }

    // The history is declared before the window that is given it, so it is built first and
    // destroyed last. The database lives in memory, and googletest builds a new fixture for each
    // test, so no run carries over from one test to another.
    SqliteRunHistory history{":memory:"};
    StatisticsWindow window{history, kAnna, RussianCourse(), kMinSpeed, kMaxErrors, nullptr};
};

// The texts of a chart's value labels under its plot (the bottom axis), left to right.
QStringList BottomAxisLabels(QChart* chart) {
    QList<QGraphicsTextItem*> items;
    for (QGraphicsItem* item : chart->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        // The scene also holds lines, bars and the bars' own figures. Those figures are
        // QGraphicsSimpleTextItem, which is not a QGraphicsTextItem, so the cast leaves them out
        // along with the shapes.
        if (text == nullptr || !text->isVisible() || !chart->isAncestorOf(text)) continue;
        const QRectF box = text->sceneBoundingRect();
        // Labels of the vertical axis begin above the plot's lower edge and drop out here, and so
        // does the "%" title under the axis. The box is in scene coordinates and the plot area in
        // the chart's, so the comparison needs the chart to lie at the scene's origin.
        if (box.top() < chart->plotArea().bottom() || text->toPlainText() == "%") continue;
        items.append(text);
    }
    // The scene returns its items in stacking order, which says nothing of their place, so they
    // are sorted by the middle of each box.
    std::sort(items.begin(), items.end(), [](QGraphicsTextItem* a, QGraphicsTextItem* b) {
        return a->sceneBoundingRect().center().x() < b->sceneBoundingRect().center().x();
    });
    QStringList labels;
    for (QGraphicsTextItem* item : items) labels << item->toPlainText();
    return labels;
}

// A fixed dark palette, so that the test doesn't depend on the desktop's theme. Its window colour
// has a lightness of 43, well under the 128 that separates dark from light in the checks. Roles
// not set here keep the default palette's colours.
QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Mid, QColor(0x5a, 0x5a, 0x5a));
    return p;
}

// Under 1 % on one finger: the axis that read "0 0 0 0 1" steps by tenths, and the bar's figure
// is written whole, past its end, inside the plot.
TEST_F(StatisticsFiguresTest, FingerChartTicksAreRoundAndBarFiguresWhole) {
    // One miss in 300 typings of "а" is 0.33 %, the highest rate on the chart, and "о" has none.
    // The expected axis and figures below follow from these two.
    Run(Local(16, 10, 0), 600, 1, 120'000, {Key(0xE0, 300, 1, 200), Key(0xEE, 300, 0, 200)});
    FingersPage* page = window.fingers();
    Show(page);

    EXPECT_EQ(page->rateAxis()->min(), 0);
    // The end lies just past the highest rate of 0.33, and six ticks from 0 to 0.5 stand 0.1
    // apart, so labels with one decimal place are all different.
    EXPECT_DOUBLE_EQ(page->rateAxis()->max(), 0.5);
    EXPECT_EQ(page->rateAxis()->tickCount(), 6);
    EXPECT_EQ(BottomAxisLabels(page->chart()),
              (QStringList{"0,0", "0,1", "0,2", "0,3", "0,4", "0,5"}));

    const auto bar = [&](Finger f) {
        // Bars are numbered in the reverse order of Finger: the last finger is bar 0 and the first
        // is bar kFingerCount - 1. The labels and the rates share this numbering.
        return page->barLabels()[static_cast<qsizetype>(kFingerCount - 1 - size_t(f))];
    };
    EXPECT_EQ(bar(Finger::kLeftIndex)->text(), QString::fromUtf8("0,3 %"));
    EXPECT_EQ(bar(Finger::kRightIndex)->text(), QString::fromUtf8("0,0 %"));
    const QRectF plot = page->chart()->plotArea();
    // Fingers with a rate of 0 are checked as well: their bars have no length, but their figures
    // must still be shown inside the plot.
    for (QGraphicsSimpleTextItem* label : page->barLabels()) {
        const QRectF box = label->sceneBoundingRect();
        EXPECT_GE(box.left(), plot.left()) << label->text();
        EXPECT_LE(box.right(), plot.right()) << label->text();
        EXPECT_TRUE(label->isVisible());
    }
    // The tip of the left index finger's bar: the rate runs along x and the bar's number along y,
    // and the series tells the chart which axes to map them by.
    const QPointF end = page->chart()->mapToPosition(
        QPointF(page->fingerRates()->at(kFingerCount - 1 - size_t(Finger::kLeftIndex)),
                static_cast<double>(kFingerCount - 1 - size_t(Finger::kLeftIndex))),
        page->chart()->series().front());
    EXPECT_GT(bar(Finger::kLeftIndex)->sceneBoundingRect().left(), end.x());
}

// The figures, the axes and the legends stand out from what they lie on, in a light palette
// and in a dark one.
TEST_F(StatisticsFiguresTest, ChartTextIsReadableInLightAndDarkPalettes) {
    Run(Local(16, 10, 0), 600, 30, 120'000, {Key(0xE0, 300, 25, 200), Key(0xEE, 300, 5, 200)});
    // Both palettes are set on the same window, so the second pass also checks that charts already
    // drawn take new colours when the palette changes. The palette is set on the window alone and
    // must reach the page from there.
    for (const QPalette& palette : {QApplication::style()->standardPalette(), DarkPalette()}) {
        window.setPalette(palette);
        FingersPage* page = window.fingers();
        Show(page);
        const bool dark = IsDarkPalette(palette);
        const QColor background = page->chart()->backgroundBrush().color();
        EXPECT_EQ(IsDarkPalette(page->palette()), dark);
        EXPECT_EQ(background.lightness() < 128, dark);
        for (QGraphicsSimpleTextItem* label : page->barLabels()) {
            // A figure inside its bar is written on the bar's colour.
            const bool inside =
                label->sceneBoundingRect().right() <=
                page->chart()
                    ->mapToPosition(
                        QPointF(page->fingerRates()->at(page->barLabels().indexOf(label)),
                                page->barLabels().indexOf(label)),
                        page->chart()->series().front())
                    .x();
            // A figure counts as inside when its right edge doesn't pass the tip of its bar. It
            // then has to stand out from the bar's colour, otherwise from the chart's background;
            // one text colour for both cases could fail in one of them.
            const QColor under = inside ? ErrorColor() : background;
            EXPECT_GE(Contrast(label->brush().color(), under), 4.5)
                << label->text().toStdString() << (dark ? " dark" : " light");
        }
        for (QAbstractAxis* axis : page->chart()->axes()) {
            EXPECT_GE(Contrast(axis->labelsBrush().color(), background), 4.5) << dark;
        }
        ProgressPage* progress = window.progress();
        Show(progress);
        for (QChart* chart : {progress->speedChart(), progress->errorChart()}) {
            const QColor under = chart->backgroundBrush().color();
            EXPECT_EQ(under.lightness() < 128, dark);
            EXPECT_GE(Contrast(chart->legend()->labelColor(), under), 4.5) << dark;
            for (QAbstractAxis* axis : chart->axes()) {
                EXPECT_GE(Contrast(axis->labelsBrush().color(), under), 4.5) << dark;
            }
        }
    }
}

// A run stopped after three characters reads 133 % errors: it stays in the CSV but not on the
// charts, whose axes it would stretch.
TEST_F(StatisticsFiguresTest, RunsUnderTwentyTypedCharactersStayOffTheCharts) {
    Run(Local(14, 10, 0), 400, 8, 120'000);
    Run(Local(15, 10, 0), 400, 12, 120'000);
    // The limit counts right and wrong characters together. Here 3 + 4 = 7 falls short of 20,
    // while 15 + 5 = 20 in the next run just reaches it, though only 15 of those were right.
    Run(Local(15, 11, 0), 3, 4, 2'000);   // 7 typed
    Run(Local(15, 12, 0), 15, 5, 9'000);  // 20 typed: counted
    ProgressPage* page = window.progress();
    page->EnsureLoaded();
    EXPECT_EQ(page->errorSeries()->count(), 3);
    EXPECT_EQ(page->speedSeries()->count(), 3);
    // 4 errors to 3 characters make 133 %, so an axis that took in the short run would have to
    // reach that far. The highest share left is 5 to 15, or 33 %.
    EXPECT_LT(page->errorAxis()->max(), 133);
    EXPECT_TRUE(page->note()->text().contains(
        QString::fromUtf8("Занятий короче 20 символов: 1; на графиках их нет, в CSV они есть.")))
        << page->note()->text();

    TempDir dir;
    const std::string path = dir / "anna.csv";
    EXPECT_EQ(window.SaveCsv(QString::fromStdString(path)), QString());
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // One heading line and four runs: the short one is written too.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 4);
}

// Dots a run that can be seen one at a time.
void ExpectVisibleDot(ProgressPage* page, QLineSeries* series, QPointF point) {
    QChart* chart = series->chart();
    const auto views = page->findChildren<QChartView*>();
    // The page has several charts, each in its own view, and the one that draws this chart is
    // looked up. The result is used without a check against the end, so the series must belong to
    // a chart on this page.
    QChartView* view = *std::find_if(views.begin(), views.end(),
                                     [&](QChartView* v) { return v->chart() == chart; });
    const QImage image = view->grab().toImage();
    // From the series' values to the chart, then to the scene, then to the view, whose coordinates
    // are those of the grabbed image.
    const QPointF at = view->mapFromScene(chart->mapToScene(chart->mapToPosition(point, series)));
    // The colour 12 pixels above the point stands for the background. The spot must be clear of
    // the dot, of the series' line and of grid lines, or the comparison below means nothing.
    const QRgb background = image.pixel(at.toPoint() + QPoint(0, -12));
    // A dot 4 pixels wide covers the offsets -2, -1, 0 and 1 from its middle, so the outermost
    // pixels are 2 to the left and above but 1 to the right and below.
    for (const QPoint d : {QPoint(-2, 0), QPoint(1, 0), QPoint(0, -2), QPoint(0, 1)}) {
        EXPECT_NE(image.pixel(at.toPoint() + d), background) << d.x() << "," << d.y();
    }
}

TEST_F(StatisticsFiguresTest, ADaysRunsShowByTheirTimeAsDotsWithoutADailyMean) {
    Run(Local(16, 9, 10), 400, 4, 120'000);
    Run(Local(16, 11, 40), 400, 8, 100'000);
    Run(Local(16, 16, 5), 400, 2, 90'000);
    ProgressPage* page = window.progress();
    Show(page);

    QDateTimeAxis* time = page->timeAxis();
    EXPECT_EQ(time->format(), "HH:mm");
    // The axis is widened to whole hours: the first run at 9:10 gives 9:00 and the last at 16:05
    // gives 17:00. Those 8 hours take 9 ticks.
    EXPECT_EQ(time->min(), QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    EXPECT_EQ(time->max(), QDateTime(QDate(2026, 12, 16), QTime(17, 0)));
    EXPECT_EQ(time->tickCount(), 9);  // every hour
    // All three runs fall on one day, so a daily mean would be a single point and no line. The
    // series stays empty, and its entry in the legend is hidden with it.
    EXPECT_EQ(page->speedMeans()->count(), 0);
    for (QLegendMarker* marker : page->speedChart()->legend()->markers(page->speedMeans())) {
        EXPECT_FALSE(marker->isVisible());
    }
    EXPECT_GE(page->speedSeries()->markerSize(), 4);
    EXPECT_GE(page->speedSeries()->lightMarker().width(), 4);
    ExpectVisibleDot(page, page->speedSeries(), page->speedSeries()->at(1));

    // A second day brings the line of daily means, and dates.
    Run(Local(18, 10, 0), 400, 2, 80'000);
    // The page has loaded its figures already, so a run recorded since then needs an explicit
    // reload.
    page->Reload();
    EXPECT_EQ(page->speedMeans()->count(), 2);
    // The second mean is that of the 18th, whose one run has 400 characters in 80 s, which is 300
    // a minute.
    EXPECT_EQ(page->speedMeans()->at(1).y(), 300);
    EXPECT_EQ(time->format(), "dd.MM HH:mm");
    for (QLegendMarker* marker : page->speedChart()->legend()->markers(page->speedMeans())) {
        EXPECT_TRUE(marker->isVisible());
    }
    // From the 16th to the 29th is 13 days, and at that span the labels drop the hour and keep the
    // date alone.
    Run(Local(29, 10, 0), 400, 2, 80'000);
    page->Reload();
    EXPECT_EQ(time->format(), "dd.MM.yy");
    EXPECT_EQ(time->min().time(), QTime(12, 0));
}

TEST_F(StatisticsFiguresTest, SlowKeysAreThoseWellAboveTheMedianLettersOfBothCasesAsOne) {
    Run(Local(16, 10, 0), 600, 10, 120'000,
        {
            Key(0xC0, 10, 0, 300), Key(0xE0, 30, 1, 300),  // "А" and "а": 40 typings, 300 ms
            Key(0xEE, 30, 0, 200),                         // "о"
            Key(0xE5, 30, 0, 210),                         // "е": 1 % above the median
            Key(0xE8, 25, 0, 205),                         // "и"
            Key('_', 5, 0, 900),                           // five typings
        });
    FingersPage* page = window.fingers();
    page->EnsureLoaded();
    QTableWidget* slow = page->slowestKeys();
    // Only "а" is left. "е" at 210 ms is within 5 % of the median, and "_" is left out for its
    // five typings although it is the slowest: counted in, it would add a row and move the median
    // to 210 ms.
    ASSERT_EQ(slow->rowCount(), 1);
    // The median of 200, 205, 210 and 300 ms is 207.5 ms.
    EXPECT_EQ(slow->item(0, 0)->text(), QString::fromUtf8("а"));
    // 300 / 207.5 is 1.446, shown as 45 % above the median. The typings beside it are 10 + 30 from
    // the two cases.
    EXPECT_EQ(slow->item(0, 1)->text(), QString::fromUtf8("+45 %"));
    EXPECT_EQ(slow->item(0, 2)->text(), "40");
    EXPECT_EQ(slow->horizontalHeaderItem(1)->text(), QString::fromUtf8("к медиане"));
    EXPECT_TRUE(page->note()->text().contains(
        QString::fromUtf8("хотя бы на 5 % медленнее медианы всех таких клавиш (208 мс).")))
        << page->note()->text();
}

// The weak pairs beneath the lists, each with its figure against the median pair: "ст" slow,
// "жи" missed, "ол" just under one and a half times the median and so not weak.
TEST_F(StatisticsFiguresTest, WeakPairsShowTheirFigureAgainstTheMedianPair) {
    auto pair = [](const char* utf8, std::uint64_t typings, std::uint64_t misses,
                   std::uint64_t ms) {
        // The figures are kept by single cp1251 bytes, while the source text is UTF-8 with two
        // bytes to a Cyrillic letter. The argument must hold two letters, since both bytes are
        // read without a check.
        const std::string cp = Utf8ToCp1251(utf8);
        const std::uint64_t hits = typings - misses;
        return PairStats{static_cast<unsigned char>(cp[0]),
                         static_cast<unsigned char>(cp[1]),
                         {hits, misses, hits * ms, hits}};
    };
    RunRecord run = LessonRun(kAnna, 1, Local(16, 10, 0), 200, 1, RunOutcome::kPassed);
    RunFigures figures;
    // The median time is 200 ms and the median miss rate 1 %. So "ст" takes 440 / 200 = 2.2 times
    // the median, "жи" is missed 5 / 1 = 5 times as often, and "ол" with 290 / 200 = 1.45 stays
    // off the list.
    figures.pairs = {pair("ав", 100, 1, 200), pair("во", 100, 1, 200), pair("жи", 100, 5, 200),
                     pair("ло", 100, 1, 200), pair("ол", 100, 1, 290), pair("ра", 100, 1, 200),
                     pair("ст", 100, 1, 440)};
    // The pairs are handed over ordered by the previous character and then by the typed one, both
    // as bytes, so the list above may be extended in any order.
    std::sort(figures.pairs.begin(), figures.pairs.end(),
              [](const PairStats& a, const PairStats& b) {
                  return std::pair(a.previous, a.ch) < std::pair(b.previous, b.ch);
              });
    history.Record(run, figures);
    FingersPage* page = window.fingers();
    page->EnsureLoaded();
    EXPECT_EQ(page->weakPairs()->text(),
              QString::fromUtf8("Слабые сочетания (медиана сочетаний: 200 мс, промахов 1,0 %): "
                                "жи — промахов в 5,0 раза больше медианы; ст — время в 2,2 раза "
                                "больше медианы."));
}

// The switch of layout at a change of language, against the learner's median key.
TEST_F(StatisticsFiguresTest, TheSwitchOfLayoutIsShownAgainstTheMedianKey) {
    RunRecord run = LessonRun(kAnna, 1, Local(16, 10, 0), 200, 1, RunOutcome::kPassed);
    RunFigures figures;
    figures.chars = {Key(0xE0, 30, 0, 200), Key(0xE5, 30, 0, 200), Key(0xEE, 30, 0, 210)};
    // Four switches without a miss took 3'200 ms together, 800 ms each. The median of 200, 200 and
    // 210 ms is 200 ms, hence 4.0 times.
    figures.switches = {4, 0, 3'200, 4};
    history.Record(run, figures);
    FingersPage* page = window.fingers();
    page->EnsureLoaded();
    EXPECT_EQ(page->switches()->text(),
              QString::fromUtf8("Смена раскладки между русскими и английскими словами: 4 раза, в "
                                "среднем 800 мс — в 4,0 раза дольше медианной клавиши (200 мс)."));
}

TEST_F(StatisticsFiguresTest, HeatMapShowsMissesOrSpeedAgainstTheMedianInEachLayout) {
    // The space bar is typed often and slowly to show that it stays out of the median: with its
    // 900 ms the median would be 210 ms, not the 207.5 ms expected below.
    Run(Local(16, 10, 0), 600, 10, 120'000,
        {Key(' ', 60, 0, 900), Key(0xE0, 40, 4, 300), Key(0xEE, 30, 0, 200), Key(0xE5, 30, 0, 210),
         Key(0xE8, 25, 0, 205)});
    KeyboardPage* page = window.keyboard();
    Show(page);
    KeyHeatMap* map = page->heatMap();
    EXPECT_TRUE(page->missesButton()->isChecked());
    EXPECT_EQ(map->ColorOf(KeyPanel::keyf), HeatColor(0.1));  // "а": 4 misses in 40
    EXPECT_EQ(map->ColorOf(KeyPanel::keyj), HeatColor(0));    // "о"
    // Each typed cap carries its figure; an untyped one none.
    EXPECT_EQ(map->FigureOf(KeyPanel::keyf), MissRateText(0.1));
    EXPECT_EQ(map->FigureOf(KeyPanel::keyz), "");

    page->speedButton()->click();
    EXPECT_EQ(map->measure(), KeyHeatMap::Measure::kSpeed);
    EXPECT_EQ(map->medianMs(), 207.5);
    EXPECT_EQ(map->ColorOf(KeyPanel::keyf), SpeedHeatColor(300 / 207.5 - 1));
    // 200 / 207.5 - 1 is about -0.04, but the colour scale begins at the median: a faster key gets
    // the colour of 0, and only its figure tells that it is faster.
    EXPECT_EQ(map->ColorOf(KeyPanel::keyj), SpeedHeatColor(0));            // faster than the median
    EXPECT_EQ(map->FigureOf(KeyPanel::keyf), QString::fromUtf8("+45 %"));  // 300 against 207.5
    EXPECT_EQ(map->FigureOf(KeyPanel::keyj), QString::fromUtf8("-4 %"));   // 200
    // The space bar was typed 60 times and still keeps the plain button colour: it is not measured
    // against the median of the letters.
    EXPECT_EQ(map->ColorOf(KeyPanel::keyprb), map->palette().color(QPalette::Button));
    // The checks above compare with the colour function itself and would also pass if it returned
    // one colour for everything. This one makes sure that slow and fast keys differ.
    EXPECT_NE(map->ColorOf(KeyPanel::keyf), map->ColorOf(KeyPanel::keyj));
    QImage image(map->size(), QImage::Format_RGB32);
    map->render(&image);
    const QRect cap = map->CapRect(KeyPanel::keyf);
    // The pixel four fifths across and down the cap must show the bare fill, so the spot has to
    // miss the letter and the figure written on the cap.
    EXPECT_EQ(image.pixel(cap.left() + cap.width() * 4 / 5, cap.top() + cap.height() * 4 / 5),
              map->ColorOf(KeyPanel::keyf).rgb());
    EXPECT_TRUE(map->ToolTipOf(KeyPanel::keyf)
                    .endsWith(QString::fromUtf8("На 45 % медленнее медианы (208 мс)")))
        << map->ToolTipOf(KeyPanel::keyf);

    // The other layout was never typed in: no median, no colours.
    page->bar()->layoutButton(UsLayout())->click();
    // Changing the layout keeps the chosen measure, even where there is no speed to show.
    EXPECT_EQ(map->measure(), KeyHeatMap::Measure::kSpeed);
    EXPECT_FALSE(map->medianMs());
    EXPECT_EQ(map->ColorOf(KeyPanel::keyf), map->palette().color(QPalette::Button));
    page->missesButton()->click();
    EXPECT_EQ(map->measure(), KeyHeatMap::Measure::kMisses);
}

// Under the pointer, a cap's slowest pairs and the keys typed in its place; beneath the map,
// the most confused keys.
TEST_F(StatisticsFiguresTest, TheKeyboardPageNamesTheKeysTypedInPlaceOfOthers) {
    // The misses are the sum of the keys typed instead, 5 + 12 = 17. Those are listed with the
    // rarer one first, so the page has to sort them by count to name "л" before "а".
    CharFigures o = Key(0xEE, 60, 17, 200);
    o.typedInstead = {{0xE0, 5}, {0xEB, 12}};  // "а" 5 times, "л" 12 times
    CharFigures e = Key(0xE5, 60, 3, 200);
    e.typedInstead = {{0xE8, 3}};  // "и"
    RunRecord run = LessonRun(kAnna, 1, Local(16, 10, 0), 300, 3, RunOutcome::kPassed);
    RunFigures figures;
    // "е" with 3 misses is stored before "о" with 17, so the expected text shows that the page
    // puts the most confused key first.
    figures.chars = {e, o};
    // Into "о": slow after "с" (and "С"), quick after "в", after "л" too few times to tell.
    const auto pair = [](unsigned char a, unsigned char b, std::uint64_t hits, std::uint64_t ms) {
        return PairStats{a, b, {hits, 0, hits * ms, hits}};
    };
    // The two cases of "с" add up to 10 + 20 = 30 typings at 500 ms. "л" would head the list with
    // its 900 ms, but 19 typings are too few.
    figures.pairs = {pair(0xD1, 0xEE, 10, 500), pair(0xE2, 0xEE, 30, 200),
                     pair(0xEB, 0xEE, 19, 900), pair(0xF1, 0xEE, 20, 500)};
    history.Record(run, figures);
    KeyboardPage* page = window.keyboard();
    page->EnsureLoaded();
    EXPECT_TRUE(
        page->heatMap()
            ->ToolTipOf(KeyPanel::keyj)
            .endsWith(QString::fromUtf8("\nМедленнее всего: после «с» — 500 мс, после «в» — 200 мс"
                                        "\nВместо «о»: «л» 12 раз, «а» 5")))
        << page->heatMap()->ToolTipOf(KeyPanel::keyj);
    // "л" was typed in place of "о" but has no misses of its own. A confusion is told on the cap
    // of the key that was wanted, not on the one that was hit.
    EXPECT_FALSE(page->heatMap()->ToolTipOf(KeyPanel::keyk).contains(QString::fromUtf8("Вместо")));
    EXPECT_EQ(page->confusions()->text(),
              QString::fromUtf8("Чаще всего путаются: вместо «о»: «л» 12 раз, «а» 5; "
                                "вместо «е»: «и» 3 раза."));
}

TEST_F(StatisticsFiguresTest, CountsTakeTheirPluralFormAndSpeedsTheMainWindowsUnit) {
    // 4863 ends in 3, which takes the form "раза" in Russian; a count ending in 0 or 5 would take
    // "раз".
    Run(Local(16, 10, 0), 5000, 3, 1'000'000, {Key(0xE0, 4863, 3, 200)});
    KeyboardPage* keyboard = window.keyboard();
    keyboard->EnsureLoaded();
    EXPECT_TRUE(keyboard->heatMap()
                    ->ToolTipOf(KeyPanel::keyf)
                    .contains(QString::fromUtf8("Набиралась: 4863 раза")));

    window.progress()->EnsureLoaded();
    window.fingers()->EnsureLoaded();
    window.course()->EnsureLoaded();
    EXPECT_EQ(window.progress()->speedAxis()->titleText(), QString::fromUtf8("симв/мин"));
    QStringList texts;
    // The labels are searched through the whole window, so all four pages are loaded first. Names
    // of chart series belong to no widget and are added separately.
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractSeries* series : window.progress()->speedChart()->series()) {
        texts << series->name();
    }
    // Finding a known text proves that the search gathered something, as the loop below would pass
    // on an empty list.
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Требуемая: 160 симв/мин")));
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QString::fromUtf8("зн/мин"))) << text;
        EXPECT_FALSE(text.contains(QString::fromUtf8("знаках в минуту"))) << text;
    }
}

TEST_F(StatisticsFiguresTest, TheWeekIsComparedWithTheWeekBefore) {
    const std::int64_t now = Local(22, 18, 0);
    const std::int64_t day = 86'400;
    // Ten days back falls into the week before, one and two days back into this one. This week's
    // runs make 1'800 characters in 360 s, 300 a minute, with 18 errors, 1 %; the earlier one
    // makes 600 in 180 s, 200 a minute, with 12 errors, 2 %.
    Run(now - 10 * day, 600, 12, 180'000, {Key(0xE0, 40, 4, 300), Key(0xEE, 40, 0, 200)});
    Run(now - 2 * day, 800, 8, 160'000, {Key(0xC0, 40, 0, 250), Key(0xEE, 40, 0, 200)});
    Run(now - 1 * day, 1000, 10, 200'000);
    // Only 2 + 2 = 4 characters were typed; counted in, the run would raise this week's runs from
    // 2 to 3.
    Run(now - 1 * day + 60, 2, 2, 1'000);  // too short to count
    ProgressPage* page = window.progress();
    // The clock is set before the page loads, because loading decides which runs belong to which
    // week. With the real time the result would change from day to day.
    page->SetClock([&] { return now; });
    page->EnsureLoaded();
    WeekSummaryView* week = page->week();
    using V = WeekSummaryView;
    const QStringList thisWeek = {
        week->Cell(V::kThisWeek, V::kSpeed), week->Cell(V::kThisWeek, V::kErrors),
        week->Cell(V::kThisWeek, V::kTime), week->Cell(V::kThisWeek, V::kRuns)};
    EXPECT_EQ(thisWeek, (QStringList{QString::fromUtf8("300 симв/мин"), QString::fromUtf8("1,0 %"),
                                     QString::fromUtf8("6 мин"), "2"}));
    const QStringList lastWeek = {
        week->Cell(V::kLastWeek, V::kSpeed), week->Cell(V::kLastWeek, V::kErrors),
        week->Cell(V::kLastWeek, V::kTime), week->Cell(V::kLastWeek, V::kRuns)};
    EXPECT_EQ(lastWeek, (QStringList{QString::fromUtf8("200 симв/мин"), QString::fromUtf8("2,0 %"),
                                     QString::fromUtf8("3 мин"), "1"}));
    // "а" went from 300 ms and 10 % misses to 250 ms and none, with the capital of this week set
    // against the small letter of the week before. "о" is the same in both weeks and so is not
    // named.
    EXPECT_EQ(week->improved()->text(),
              QString::fromUtf8("Лучше стала 1 клавиша: а (быстрее и точнее)"));
    EXPECT_TRUE(week->title()->text().contains(QString::fromUtf8("последние 7 дней")));
    // This week's figures beside the published ones.
    EXPECT_TRUE(week->standing()->text().startsWith(QString::fromUtf8(
        "Вы: 300 знаков в минуту (около 60 слов) — как у большинства, выше среднего; ошибок "
        "1,0 % — меньше, чем 1,2 %. Взрослые в среднем набирают около 52 слов в минуту")))
        << week->standing()->text();
    // Then the lessons' own target, the teacher's, as a child's measure; and all of it is read
    // to a screen reader, not only shown.
    EXPECT_TRUE(week->standing()->text().endsWith(
        QString::fromUtf8("для ребёнка мерило — цель, которую ставит учитель: сейчас не меньше "
                          "%1 знаков в минуту и не больше %2 % ошибок. Вы её достигаете.")
            .arg(kMinSpeed)
            .arg(kMaxErrors)))
        << week->standing()->text();
    EXPECT_TRUE(week->accessibleDescription().endsWith(QString::fromUtf8("быстрее и точнее). ") +
                                                       week->standing()->text()))
        << week->accessibleDescription();
}

// 1280 × 1024 at scale factor 2 is 640 × 512 for the window and its frame: the window shrinks to
// it with every button in reach, the pages scrolling.
TEST_F(StatisticsFiguresTest, TheWindowFitsASmallScreen) {
    window.SetOnTrainWeakKeys([] {});
    // The larger of the layout's minimum and the one set by hand, in each direction. The limits of
    // 600 × 440 leave 40 and 72 pixels of the 640 × 512 for the window's frame.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(least.width(), 600);
    EXPECT_LE(least.height(), 440);

    // It opens within the screen it is on (offscreen, 800 × 600).
    const QRect screen = window.screen()->availableGeometry();
    // Nothing has resized the window yet, so this is the size it was built with; the check must
    // stay ahead of the resize below.
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());

    window.resize(600, 440);
    for (int tab = 0; tab < window.tabs()->count(); ++tab) {
        window.tabs()->setCurrentIndex(tab);
        window.show();
        QApplication::processEvents();
        // A page that needs more room than this would push the window larger when its tab is
        // opened, so the size is checked on each tab.
        EXPECT_EQ(window.size(), QSize(600, 440)) << tab;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            // Only buttons that lie directly on the window must be in reach at once. Those inside
            // a page may be scrolled out of view, and hidden ones have no place to check.
            if (!button->isVisibleTo(&window) || button->parentWidget() != &window) continue;
            const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(window.rect().contains(at)) << button->text() << " on tab " << tab;
        }
        // The pages scroll down, not sideways.
        auto* area = qobject_cast<QScrollArea*>(window.tabs()->widget(tab));
        ASSERT_NE(area, nullptr) << tab;
        // A maximum of 0 means that there is nothing to scroll to, so the page fits the width.
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << tab;
    }
    window.ShowPage(window.fingers());
    QApplication::processEvents();
    EXPECT_FALSE(window.fingers()->SideBySide());
    // The same open page is widened again, so the lists must move beside each other on a resize
    // and not just when the page is first laid out.
    window.resize(960, 720);
    QApplication::processEvents();
    EXPECT_TRUE(window.fingers()->SideBySide()) << window.fingers()->width();
}

}  // namespace
