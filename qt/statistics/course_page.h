#pragma once

#include <string>

#include "history/run_queries.h"
#include "lessons/course.h"
#include "qt/statistics/lazy_page.h"
#include "qt/statistics_module.h"

class QLabel;
class QTableWidget;

// Every lesson of the course as the profile has typed it: attempts, the best and the latest
// result, and the day it was first passed; above them, when the letters of the adaptive
// lessons are given, those unlocked and the day each was.
class CoursePage : public LazyPage {
  public:
    enum Column {
        kLesson,
        kAttempts,
        kBestSpeed,
        kBestErrors,
        kLastSpeed,
        kLastErrors,
        kLastOutcome,
        kFirstPassed,
        kColumnCount
    };

    CoursePage(const RunQueries& history, std::string profileKey, const Course& course,
               QWidget* parent, AdaptiveLettersSource adaptive = {});

    QTableWidget* table() const { return table_; }
    // The adaptive lessons: a line, and a row for each letter unlocked (the letter, the day).
    QLabel* adaptiveLine() const { return adaptiveLine_; }
    QTableWidget* adaptiveTable() const { return adaptiveTable_; }

  protected:
    void Refresh() override;

  private:
    void RefreshAdaptive();

    const RunQueries& history_;
    const std::string profileKey_;
    const Course& course_;
    QTableWidget* table_ = nullptr;
    AdaptiveLettersSource adaptive_;
    QLabel* adaptiveLine_ = nullptr;
    QTableWidget* adaptiveTable_ = nullptr;
};
