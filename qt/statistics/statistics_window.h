#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "history/run_queries.h"
#include "lessons/course.h"
#include "qt/statistics_module.h"

class CoursePage;
class QFileDialog;
class FingersPage;
class KeyFigures;
class QBoxLayout;
class QHBoxLayout;
class KeyboardPage;
class LayoutZoom;
class ZoomStyle;
class LazyPage;
class ProgressPage;
class QLabel;
class QPushButton;
class QTabWidget;

// The file a save dialog was closed on, its name kept as typed.
QString SavePathAsTyped(const QFileDialog& dialog);

// "Статистика": one profile's progress read from the run history, a page to a tab; each page
// asks the history only when first shown. A window of its own, not modal: the main window
// keeps one and shows it again, and every showing after the first reads the history anew.
// Each page scrolls when the window is smaller than it, so the window fits a small screen
// (1280 × 1024 at scale factor 2 leaves 640 × 512). It follows the main window's zoom.
class StatisticsWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int zoom READ Zoom WRITE SetZoom)
  public:
    // `profileKey` is UTF-8; `minSpeed` in characters a minute.
    // `adaptive`, when given, tells the course page the letters of the adaptive lessons.
    StatisticsWindow(const RunQueries& history, std::string profileKey, const Course& course,
                     int minSpeed, int maxErrorPercent, QWidget* parent,
                     AdaptiveLettersSource adaptive = {});
    ~StatisticsWindow() override;

    // The window's font at 100 % (the main window's), which the zoom scales.
    void SetNormalFont(const QFont& font);
    // The zoom in percent (100 to 300): fonts, gaps, charts and the window's size.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    // How much larger the desktop's text is than the common size (1 or more): it scales the
    // window as the zoom does, and with it.
    void SetDesktopText(double factor);
    // The zoom and the desktop's text together.
    double Scale() const { return zoom_ / 100.0 * desktopText_; }

    // The "Тренировать слабые клавиши" button shows while a callback is set.
    void SetOnTrainWeakKeys(std::function<void()> onTrain);

    // Writes the profile's runs as CSV (UTF-8 with a byte-order mark) to `path`; the message
    // for the user when it fails, empty when it went well.
    QString SaveCsv(const QString& path) const;

    QTabWidget* tabs() const { return tabs_; }
    // The page of a tab (the tab itself holds the scroll area around it), and bringing a page
    // to the front.
    LazyPage* page(int tab) const { return pages_.value(tab); }
    void ShowPage(LazyPage* page);
    ProgressPage* progress() const { return progress_; }
    KeyboardPage* keyboard() const { return keyboard_; }
    FingersPage* fingers() const { return fingers_; }
    CoursePage* course() const { return course_; }
    QPushButton* trainButton() const { return train_; }
    QLabel* status() const { return status_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void AskAndSaveCsv();
    void Rescale(double from);
    void ResizeForZoom(double from, double to);
    void KeepOnScreen();
    void ZoomControls(double factor);
    void SetFontEverywhere(const QFont& font);
    // `size` within the screen's free area, yet not below what the window needs at it.
    QSize WithinScreen(QSize size);
    void ArrangeButtons(int width);

    const RunQueries& history_;
    const std::string profileKey_;
    std::function<void()> onTrain_;
    bool shown_ = false;
    bool placing_ = false;    // shown, not yet placed and framed by the window manager
    QList<LazyPage*> pages_;  // in the order of the tabs
    KeyFigures* figures_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ProgressPage* progress_ = nullptr;
    KeyboardPage* keyboard_ = nullptr;
    FingersPage* fingers_ = nullptr;
    CoursePage* course_ = nullptr;
    QPushButton* train_ = nullptr;
    QLabel* status_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    QHBoxLayout* trainRow_ = nullptr;
    QHBoxLayout* closeRow_ = nullptr;
    QFont normalFont_;
    int zoom_ = 100;
    double desktopText_ = 1;
    std::unique_ptr<LayoutZoom> layoutZoom_;
    // The check boxes', radio buttons' and spin boxes' parts at the zoom; made at the first zoom.
    ZoomStyle* zoomStyle_ = nullptr;
    // The size last asked for and the size the screen allowed of it, so that a zoom taken back
    // gives back the size before it.
    QSize wanted_;
    QSize given_;
};
