// The statistics window and the small dialogs worked from the keyboard alone: every Tab stop
// says what it is and shows that it has the focus, and Enter presses the button in focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "qt/statistics/progress_page.h"
#include "qt/statistics/statistics_window.h"
#include "qt/statistics/week_summary_view.h"

namespace {

constexpr std::int64_t kT0 = 1'767'225'600;  // 2026-01-01 00:00 UTC
const std::string kAnna = "\xC0\xED\xED\xE0.5e88";

// How `widget` looks, its children drawn in.
QImage Look(QWidget* widget) {
    QApplication::processEvents();
    return widget->grab().toImage();
}

// Whether `widget` looks otherwise with the focus than without it; the focus goes to `away`
// before and after.
bool FocusShows(QWidget* widget, QWidget* away) {
    away->setFocus();
    const QImage without = Look(widget);
    widget->setFocus();
    EXPECT_TRUE(widget->hasFocus());
    const QImage with = Look(widget);
    away->setFocus();
    return with != without;
}

struct StatisticsKeys : ::testing::Test {
    StatisticsKeys() {
        RunRecord run = LessonRun(kAnna, 1, kT0 + 9 * 3600, 180, 1, RunOutcome::kPassed);
        run.source.course = RussianCourse().Name();
        history.Record(run, Typing(std::string(20, '\xE0'), 200, {0, 1}));
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    QPushButton* Button(const char* text) {
        for (auto* button : window.findChildren<QPushButton*>()) {
            if (button->text() == QString::fromUtf8(text)) return button;
        }
        return nullptr;
    }
    SqliteRunHistory history{":memory:"};
    StatisticsWindow window{history, kAnna, RussianCourse(), 160, 3, nullptr};
};

// Tab from the page's tab goes first to the week summary, which shows its focus and is read
// as a whole, and then through the page's controls, never stopping on the page's scroll area.
TEST_F(StatisticsKeys, TabReachesTheWeekSummaryAndStopsOnNothingUnnamed) {
    for (int page = 0; page < window.tabs()->count(); ++page) {
        SCOPED_TRACE(page);
        window.tabs()->setCurrentIndex(page);
        window.tabs()->tabBar()->setFocus();
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(qobject_cast<QScrollArea*>(focus), nullptr) << "stop " << i;
        }
    }
    window.tabs()->setCurrentIndex(0);
    window.tabs()->tabBar()->setFocus();
    QTest::keyClick(window.tabs()->tabBar(), Qt::Key_Tab);
    WeekSummaryView* week = window.progress()->week();
    EXPECT_EQ(QApplication::focusWidget(), week);
    EXPECT_EQ(week->accessibleName(), QString::fromUtf8("Неделя"));
    EXPECT_TRUE(
        week->accessibleDescription().startsWith(QString::fromUtf8("эта неделя: скорость ")))
        << week->accessibleDescription().toStdString();
    EXPECT_TRUE(FocusShows(week, window.tabs()->tabBar()));
}

TEST_F(StatisticsKeys, EnterPressesTheButtonInFocus) {
    QPushButton* close = Button("Закрыть");
    ASSERT_NE(close, nullptr);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        window.show();
        close->setFocus();
        QTest::keyClick(close, key);
        EXPECT_FALSE(window.isVisible()) << key;
    }
}

}  // namespace
