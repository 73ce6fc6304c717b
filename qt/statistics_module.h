#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "profiles/profile_store.h"

class Course;
class RunQueries;

// The letters the profile's adaptive lessons have unlocked in the course and when, read each
// time the course page is filled.
struct AdaptiveLetters {
    int unlocked = 0;  // 0: no adaptive lesson yet
    std::vector<ProfileStore::AdaptiveOpening> openings;
};
using AdaptiveLettersSource = std::function<AdaptiveLetters()>;

// The statistics window lives in a module of its own, loaded when it is first opened: the
// charts library it needs would otherwise cost every start a good part of its time and memory.

struct StatisticsArgs {
    const RunQueries* history;
    std::string profileKey;  // UTF-8
    const Course* course;
    int minSpeed;
    int maxErrorPercent;
    QWidget* parent;
    std::function<void()> onTrainWeakKeys;
    QFont font;  // the main window's at 100 %
    int zoom;    // the main window's, in percent
    AdaptiveLettersSource adaptive;
    double desktopText = 1;  // the desktop's text size against the common one (1 or more)
};

// The window follows a change of the main window's zoom through this property (an int, in
// percent): the program knows the window only as a QWidget.
inline constexpr const char* kStatisticsZoomProperty = "zoom";

// The module's one entry: makes the window (a top-level window owned by `parent`).
using CreateStatisticsWindow = QWidget* (*)(const StatisticsArgs& args);
inline constexpr const char* kStatisticsEntry = "tappalundo_create_statistics_window";
inline constexpr const char* kStatisticsModule = "libtappalundo-statistics.so";

// Loads the module (once) and makes the window; nothing, with `error` set, when the module
// cannot be found or loaded.
QWidget* OpenStatisticsWindow(const StatisticsArgs& args, QString* error);
