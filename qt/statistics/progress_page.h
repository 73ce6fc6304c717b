#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "history/run_queries.h"
#include "lessons/course.h"
#include "qt/statistics/lazy_page.h"

class ChartOrTable;
class QChart;
class QChartView;
class QComboBox;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QSpinBox;
class QValueAxis;
class WeekSummaryView;

// This week against the last above two charts: the speed and error share of every run over
// time, one chart above the other on a shared time axis, a dot a run, a line through each
// day's mean once there are two days, and the profile's required speed and allowed share as
// dashed lines. Runs too short to say anything (under kShortestCountedRun typed characters)
// and undated runs (results carried over from before the history) have no place on the
// charts: a note under them counts them.
class ProgressPage : public LazyPage {
  public:
    ProgressPage(const RunQueries& history, std::string profileKey, const Course& course,
                 int minSpeed, int maxErrorPercent, QWidget* parent);

    // The choice of runs, in the order of RunFilter::Kind; the lesson box serves kOneLesson.
    QComboBox* filterBox() const { return filter_; }
    QSpinBox* lessonBox() const { return lesson_; }
    QLineSeries* speedSeries() const { return speed_.points; }
    QLineSeries* errorSeries() const { return errors_.points; }
    QLineSeries* speedMeans() const { return speed_.mean; }
    QLabel* note() const { return note_; }
    QChart* speedChart() const { return speed_.chart; }
    QChart* errorChart() const { return errors_.chart; }
    QDateTimeAxis* timeAxis() const { return speed_.time; }
    QValueAxis* speedAxis() const { return speed_.value; }
    QValueAxis* errorAxis() const { return errors_.value; }
    WeekSummaryView* week() const { return week_; }
    // The charts, or the table of their runs.
    ChartOrTable* chartOrTable() const { return chartOrTable_; }

    // Where "now" comes from (UTC seconds): the clock, unless a test sets its own.
    void SetClock(std::function<std::int64_t()> now) { now_ = std::move(now); }

  protected:
    void Refresh() override;
    void Zoomed() override;
    void changeEvent(QEvent* event) override;

  private:
    struct RunChart {
        QChart* chart = nullptr;
        QChartView* view = nullptr;
        QLineSeries* points = nullptr;
        QLineSeries* mean = nullptr;
        QLineSeries* limit = nullptr;
        QDateTimeAxis* time = nullptr;
        QValueAxis* value = nullptr;
    };
    RunChart MakeChart(const QString& name, const QString& limitName, const QString& axisTitle);
    void Style(const RunChart& chart, const QColor& color);
    RunFilter Filter() const;
    void ShowWeek();

    const RunQueries& history_;
    const std::string profileKey_;
    const int minSpeed_;
    const int maxErrorPercent_;
    QComboBox* filter_ = nullptr;
    QSpinBox* lesson_ = nullptr;
    RunChart speed_;
    RunChart errors_;
    QLabel* note_ = nullptr;
    WeekSummaryView* week_ = nullptr;
    ChartOrTable* chartOrTable_ = nullptr;
    double runsPerPixel_ = 0;  // of the time axis, for the dots' transparency
    std::function<std::int64_t()> now_;
};
