// The statistics window and the small dialogs worked from the keyboard alone: every Tab stop
// says what it is and shows that it has the focus, and Enter presses the button in focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "fakes/courses.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "qt/about_box.h"
#include "qt/sign_in_dialog.h"
#include "qt/statistics/progress_page.h"
#include "qt/statistics/statistics_window.h"
#include "qt/statistics/week_summary_view.h"

namespace {

constexpr std::int64_t kT0 = 1'767'225'600;  // 2026-01-01 00:00 UTC
const std::string kAnna = "\xC0\xED\xED\xE0.5e88";

// How `widget` and a few pixels around it look in its window.
QImage Look(QWidget* widget) {
    QApplication::processEvents();
    QWidget* window = widget->window();
    const QRect around(widget->mapTo(window, QPoint(-4, -4)), widget->size() + QSize(8, 8));
    return window->grab(around).toImage();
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

TEST(SignInKeys, TheFocusedOkLooksFocused) {
    TPasswordDlg dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(FocusShows(dialog.OKBtn(), dialog.editName()));
}

// The about box's message when no program opens the mail, answered at once; its text, or
// nothing if none came.
QString MessageOnEnter(TAboutBox& about) {
    QString said;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->text();
            box->accept();
        }
    });
    closer.start();
    QTest::keyClick(about.Label1(), Qt::Key_Return);
    QApplication::processEvents();
    return said;
}

// The address shows its focus, and Enter on it opens the mail; where no program takes it, the
// address is put on the clipboard and the learner told so.
TEST(AboutBoxKeys, TheAddressShowsItsFocusAndSaysWhenNoMailProgramOpens) {
    TAboutBox about;
    about.show();
    QApplication::setActiveWindow(&about);
    auto* ok = about.findChild<QPushButton*>("OKButton");
    EXPECT_TRUE(FocusShows(about.Label1(), ok));
    EXPECT_TRUE(FocusShows(ok, about.Label1()));

    struct Case {
        bool opens;
        const char* said;
    };
    const Case cases[] = {
        {true, ""},
        {false,
         "Почтовая программа не открылась. Адрес tappalundo@example.org скопирован в буфер "
         "обмена: вставьте его в письмо."},
    };
    for (const Case& c : cases) {
        QApplication::clipboard()->clear();
        QUrl asked;
        about.SetMailOpener([&](const QUrl& url) {
            asked = url;
            return c.opens;
        });
        about.Label1()->setFocus();
        EXPECT_EQ(MessageOnEnter(about), QString::fromUtf8(c.said));
        EXPECT_EQ(asked.toString(), "mailto:tappalundo@example.org?subject=TAPPALUNDO");
        EXPECT_EQ(QApplication::clipboard()->text(),
                  c.opens ? QString() : QString("tappalundo@example.org"));
    }
}

}  // namespace
