// A desktop set to a large font enlarges the statistics window's and the dialogs' texts; the
// main window keeps its own face and places. At the common size nothing moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <string>

#include "fakes/courses.h"
#include "fakes/temp_dir.h"
#include "history/sqlite_run_history.h"
#include "qt/about_box.h"
#include "qt/desktop_text.h"
#include "qt/main_window.h"
#include "qt/sign_in_dialog.h"
#include "qt/statistics/course_page.h"
#include "qt/statistics/statistics_window.h"
#include "qt/zoom_scale.h"

namespace {

// The desktop's text size for one scope, as the program keeps it at its start.
struct DesktopTextOf {
    explicit DesktopTextOf(const QFont& desktop) : saved(QApplication::font()) {
        QApplication::setFont(desktop);
        KeepDesktopText(DesktopTextFactor(QApplication::font()));
        QFont program("DejaVu Sans");
        program.setPixelSize(11);
        QApplication::setFont(program);
    }
    ~DesktopTextOf() {
        KeepDesktopText(1);
        QApplication::setFont(saved);
    }
    QFont saved;
};

QFont PointFont(double points) {
    QFont font("DejaVu Sans");
    font.setPointSizeF(points);
    return font;
}

QFont PixelFont(int pixels) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    return font;
}

// The offscreen screen has 96 dots an inch, as a desktop at its common scale.
TEST(DesktopText, TheFactorIsTheDesktopFontAgainstTheCommonSize) {
    const struct {
        QFont font;
        double factor;
    } cases[] = {
        {PointFont(9), 1},       // Qt's own default: 12 px
        {PointFont(8), 1},       // smaller is never made smaller
        {PixelFont(12), 1},      //
        {PointFont(13.5), 1.5},  // 18 px
        {PixelFont(24), 2},      //
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DesktopTextFactor(c.font), c.factor) << c.font.toString().toStdString();
    }
}

// The sign-in dialog and the about box grow whole, places and fonts; a message box takes the
// larger text. At the common size they are as they always are.
TEST(DesktopText, DialogsFollowALargeDesktopFont) {
    for (const double points : {9.0, 13.5}) {
        DesktopTextOf desktop(PointFont(points));
        const double f = points == 9.0 ? 1 : 1.5;
        const std::string at = std::to_string(points) + " pt";
        TPasswordDlg signIn;
        EXPECT_EQ(signIn.size(), QSize(qRound(311 * f), qRound(137 * f))) << at;
        EXPECT_EQ(signIn.OKBtn()->geometry(), ScaledRect(QRect(126, 107, 75, 25), f)) << at;
        EXPECT_EQ(signIn.chdefault()->fontInfo().pixelSize(), qRound(11 * f)) << at;
        for (const QLabel* label : signIn.findChildren<QLabel*>()) {
            EXPECT_EQ(label->fontInfo().pixelSize(), qRound(11 * f)) << at;
        }
        TAboutBox about;
        EXPECT_EQ(about.size(), QSize(qRound(247 * f), qRound(140 * f))) << at;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            EXPECT_EQ(label->fontInfo().pixelSize(), qRound(10 * f)) << at;
        }
        QMessageBox box(QMessageBox::NoIcon, "TAPPALUNDO", QString::fromUtf8("Урок сдан."),
                        QMessageBox::Ok);
        FollowDesktopText(box);
        EXPECT_EQ(box.fontInfo().pixelSize(), qRound(11 * f)) << at;
        EXPECT_EQ(box.findChild<QPushButton*>()->fontInfo().pixelSize(), qRound(11 * f)) << at;
    }
}

// The statistics window scales with the desktop's text as with the zoom, and with both at once.
TEST(DesktopText, TheStatisticsWindowFollowsIt) {
    SqliteRunHistory history(":memory:");
    const std::string anna = "\xC0\xED\xED\xE0.5e88";
    for (const int percent : {100, 200}) {
        StatisticsWindow window(history, anna, RussianCourse(), 160, 3, nullptr);
        window.SetNormalFont(PixelFont(11));
        window.SetZoom(percent);
        const QSize before = window.size();
        window.SetDesktopText(1.5);
        const int pixels = qRound(11 * 1.5 * percent / 100);
        EXPECT_EQ(window.font().pixelSize(), pixels) << percent;
        EXPECT_EQ(window.course()->table()->horizontalHeader()->font().pixelSize(), pixels);
        EXPECT_GE(window.width(), before.width()) << percent;
        window.SetDesktopText(1);
        EXPECT_EQ(window.font().pixelSize(), qRound(11.0 * percent / 100)) << percent;
    }
}

// The main window keeps its face and its places whatever the desktop's text.
TEST(DesktopText, TheMainWindowKeepsItsOwn) {
    TempDir dir;
    QSize common;
    {
        MainWindow window(dir / "tappalundo.ini");
        common = window.size();
    }
    DesktopTextOf desktop(PixelFont(24));
    MainWindow window(dir / "tappalundo.ini");
    EXPECT_EQ(window.size(), common);
    EXPECT_EQ(window.font().pixelSize(), 11);
}

}  // namespace
