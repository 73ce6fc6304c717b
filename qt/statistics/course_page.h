#pragma once

#include <string>

#include "history/run_history.h"
#include "lessons/course.h"
#include "qt/statistics/lazy_page.h"

class QTableWidget;

// Every lesson of the course as the profile has typed it: attempts, the best and the latest
// result, and the day it was first passed.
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

    CoursePage(const RunHistory& history, std::string profileKey, const Course& course,
               QWidget* parent);

    QTableWidget* table() const { return table_; }

  protected:
    void Refresh() override;

  private:
    const RunHistory& history_;
    const std::string profileKey_;
    const Course& course_;
    QTableWidget* table_ = nullptr;
};
