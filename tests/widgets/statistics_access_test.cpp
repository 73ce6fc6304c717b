// The statistics window for learners who see little or nothing: it follows the main window's
// zoom, and every chart has a table of its figures that the keyboard and a screen reader reach.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QChart>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLineSeries>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <map>
#include <ostream>
#include <string>

#include "fakes/courses.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "qt/figure_text.h"
#include "qt/statistics/chart_or_table.h"
#include "qt/statistics/course_page.h"
#include "qt/statistics/figures_table.h"
#include "qt/statistics/fingers_page.h"
#include "qt/statistics/key_heat_map.h"
#include "qt/statistics/keyboard_page.h"
#include "qt/statistics/progress_page.h"
#include "qt/statistics/statistics_window.h"
#include "qt/statistics_module.h"

// Readable failures.
inline std::ostream& operator<<(std::ostream& out, const QString& s) {
    return out << '"' << s.toStdString() << '"';
}

namespace {

constexpr std::int64_t kT0 = 1'767'225'600;  // 2026-01-01 00:00 UTC
const std::string kAnna = "\xC0\xED\xED\xE0.5e88";

// Two lessons on two days: in the first "а" (the F cap) is missed 6 times in 26 and "о" (the J
// cap) once in 21.
class StatisticsAccessTest : public ::testing::Test {
  protected:
    StatisticsAccessTest() {
        const auto lesson = [](int n, std::int64_t at, double speed, double share) {
            RunRecord run = LessonRun(kAnna, n, at, speed, share, RunOutcome::kPassed);
            run.source.course = RussianCourse().Name();
            return run;
        };
        history.Record(
            lesson(1, kT0 + 9 * 3600, 180, 1),
            Typing(std::string(20, '\xE0') + std::string(20, '\xEE'), 200, {0, 1, 2, 3, 4, 5, 30}));
        history.Record(lesson(2, kT0 + 86'400 + 10 * 3600, 150, 2.5), {});
        window.SetNormalFont(ProgramFont());  // the main window's
    }
    ~StatisticsAccessTest() override { QApplication::setFont(appFont_); }

    // The application's font and the main window's, as the program sets them.
    static QFont ProgramFont() {
        QFont font("DejaVu Sans");
        font.setPixelSize(11);
        return font;
    }

    const QFont appFont_ = [] {
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        return before;
    }();
    SqliteRunHistory history{":memory:"};
    StatisticsWindow window{history, kAnna, RussianCourse(), 160, 3, nullptr};
};

// What the window sizes and draws itself, by name.
std::map<std::string, double> Sizes(StatisticsWindow& window) {
    KeyHeatMap* map = window.keyboard()->heatMap();
    map->resize(map->sizeHint());
    QChart* speed = window.progress()->speedChart();
    const auto* rows = window.course()->table()->verticalHeader();
    return {
        {"window font", window.font().pixelSize()},
        {"axis labels", speed->axes(Qt::Vertical).front()->labelsFont().pointSizeF()},
        {"legend", speed->legend()->font().pointSizeF()},
        {"finger chart title", window.fingers()->chart()->titleFont().pointSizeF()},
        {"chart margin", speed->margins().left()},
        {"run dot", window.progress()->speedSeries()->markerSize()},
        {"heat map width", map->sizeHint().width()},
        {"heat map least height", map->minimumSizeHint().height()},
        {"F cap width", map->CapRect(KeyPanel::keyf).width()},
        {"F cap top", map->CapRect(KeyPanel::keyf).top()},
        {"course table row", rows->defaultSectionSize()},
        {"course table heads", window.course()->table()->horizontalHeader()->font().pixelSize()},
        {"page margin", window.progress()->layout()->contentsMargins().left()},
        {"page spacing", window.progress()->layout()->spacing()},
    };
}

QImage Picture(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    return image;
}

void ShowLoaded(StatisticsWindow& window) {
    window.ShowPage(window.keyboard());
    window.show();
    for (int tab = 0; tab < window.tabs()->count(); ++tab) window.page(tab)->EnsureLoaded();
    QApplication::processEvents();
}

// Opened at 200 % (the main window was zoomed before) or zoomed to it while open, the window
// sizes and draws everything twice as large; back at 100 % it is as it was.
TEST_F(StatisticsAccessTest, FollowsTheZoomInSizeAndDrawingAndComesBackWhole) {
    ShowLoaded(window);
    const std::map<std::string, double> at100 = Sizes(window);
    const QSize size100 = window.size();
    const QImage heatMap100 = Picture(window.keyboard()->heatMap());

    StatisticsWindow opened{history, kAnna, RussianCourse(), 160, 3, nullptr};
    opened.SetNormalFont(ProgramFont());
    opened.SetZoom(200);
    ShowLoaded(opened);
    // The main window knows the statistics window only as a QWidget: it sets the property.
    window.setProperty(kStatisticsZoomProperty, 200);
    EXPECT_EQ(window.Zoom(), 200);
    QApplication::processEvents();
    for (StatisticsWindow* zoomed : {&opened, &window}) {
        for (const auto& [name, size] : Sizes(*zoomed)) {
            EXPECT_NEAR(size, 2 * at100.at(name), 1.0) << name;
        }
        // The offscreen screen (800 × 600) holds the window at its size.
        EXPECT_GE(zoomed->width(), size100.width());
        EXPECT_GE(zoomed->height(), size100.height());
    }

    window.SetZoom(100);
    QApplication::processEvents();
    EXPECT_EQ(Sizes(window), at100);
    EXPECT_EQ(window.size(), size100);
    EXPECT_EQ(Picture(window.keyboard()->heatMap()), heatMap100);
}

// The check boxes', radio buttons' and spin boxes' parts the style draws at a fixed size grow
// with the zoom's text, and are the style's own again at 100 %.
TEST_F(StatisticsAccessTest, CheckBoxesRadioButtonsAndSpinArrowsFollowTheZoom) {
    ShowLoaded(window);
    const auto indicator = [](QWidget* w, QStyle::PixelMetric metric) {
        return w->style()->pixelMetric(metric, nullptr, w);
    };
    const auto upArrow = [](QAbstractSpinBox* box) {
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_All;
        return box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
    };
    QCheckBox* check = window.findChild<QCheckBox*>();
    QRadioButton* radio = window.findChild<QRadioButton*>();
    QAbstractSpinBox* spin = window.findChild<QAbstractSpinBox*>();
    ASSERT_TRUE(check && radio && spin);
    const int check100 = indicator(check, QStyle::PM_IndicatorWidth);
    const int radio100 = indicator(radio, QStyle::PM_ExclusiveIndicatorHeight);
    const int arrow100 = upArrow(spin).width();
    const int spinWidth100 = spin->sizeHint().width();

    window.SetZoom(300);
    QApplication::processEvents();
    EXPECT_EQ(indicator(check, QStyle::PM_IndicatorWidth), 3 * check100);
    EXPECT_EQ(indicator(check, QStyle::PM_IndicatorHeight), 3 * check100);
    EXPECT_EQ(indicator(radio, QStyle::PM_ExclusiveIndicatorHeight), 3 * radio100);
    EXPECT_NEAR(upArrow(spin).width(), 3 * arrow100, 1);
    EXPECT_GT(spin->sizeHint().width(), spinWidth100 + arrow100);
    // The larger indicator has room: the box is at least as tall as it.
    EXPECT_GE(check->sizeHint().height(), 3 * check100);

    window.SetZoom(100);
    QApplication::processEvents();
    EXPECT_EQ(indicator(check, QStyle::PM_IndicatorWidth), check100);
    EXPECT_EQ(upArrow(spin).width(), arrow100);
}

// A learner who cannot see the charts ticks "Таблица" from the keyboard, and Tab then takes
// them into a table that a screen reader reads as one, cell by cell, with the chart's figures.
TEST_F(StatisticsAccessTest, EachChartHasATableOfItsFiguresThatTabReaches) {
    window.show();
    QApplication::setActiveWindow(&window);
    struct Case {
        LazyPage* page;
        ChartOrTable* chart;
        const char* name;
        int rows;
        int row;
        QStringList cells;
    };
    const Case cases[] = {
        {window.progress(),
         window.progress()->chartOrTable(),
         "Занятия: скорость и ошибки",
         2,
         0,
         {LocalDateTime(kT0 + 86'400 + 10 * 3600), "150 симв/мин", "2,5 %"}},
        {window.progress(),
         window.progress()->chartOrTable(),
         "Занятия: скорость и ошибки",
         2,
         1,
         {LocalDateTime(kT0 + 9 * 3600), "180 симв/мин", "1,0 %"}},
        {window.keyboard(),
         window.keyboard()->chartOrTable(),
         "Клавиши: промахи и время",
         2,
         0,
         {"А", "26", "6", "23,1 %", "200 мс", "0 %"}},
        {window.keyboard(),
         window.keyboard()->chartOrTable(),
         "Клавиши: промахи и время",
         2,
         1,
         {"О", "21", "1", "4,8 %", "200 мс", "0 %"}},
        {window.fingers(),
         window.fingers()->chartOrTable(),
         "Доля промахов по пальцам",
         9,
         3,
         {"левый указательный", "23,1 %", "26"}},
        {window.fingers(),
         window.fingers()->chartOrTable(),
         "Доля промахов по пальцам",
         9,
         6,
         {"правый средний", "0,0 %", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.ShowPage(c.page);
        QApplication::processEvents();
        FiguresTable* table = c.chart->table();
        ASSERT_FALSE(table->isVisible());

        // Tab from the tabs reaches the box past the page's other choices, never stopping on
        // the chart; Space on the box shows the table in the chart's place, on every page; Tab
        // enters it and shows where it is.
        window.tabs()->tabBar()->setFocus();
        for (int i = 0; i < 8 && QApplication::focusWidget() != c.chart->choice(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_FALSE(c.chart->widget(0)->isAncestorOf(QApplication::focusWidget()));
        }
        ASSERT_EQ(QApplication::focusWidget(), c.chart->choice());
        QTest::keyClick(c.chart->choice(), Qt::Key_Space);
        EXPECT_TRUE(table->isVisible());
        EXPECT_TRUE(window.keyboard()->chartOrTable()->TableShown());
        EXPECT_TRUE(window.fingers()->chartOrTable()->choice()->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), table);
        EXPECT_TRUE(table->selectionModel()->isRowSelected(0, {}));

        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Table);
        EXPECT_EQ(access->text(QAccessible::Name), QString::fromUtf8(c.name));
        QAccessibleTableInterface* cells = access->tableInterface();
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->rowCount(), c.rows);
        ASSERT_EQ(cells->columnCount(), c.cells.size());
        QStringList spoken;
        for (int column = 0; column < cells->columnCount(); ++column) {
            spoken << cells->cellAt(c.row, column)->text(QAccessible::Name);
        }
        EXPECT_EQ(spoken, c.cells);

        // Tab leaves the table, and Space on the box brings the chart back everywhere.
        QTest::keyClick(table, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), table);
        c.chart->choice()->setFocus();
        QTest::keyClick(c.chart->choice(), Qt::Key_Space);
        EXPECT_FALSE(table->isVisible());
        EXPECT_FALSE(window.progress()->chartOrTable()->TableShown());
    }
}

}  // namespace
