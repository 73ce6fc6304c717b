#pragma once

#include <QFont>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "class/class_reader.h"

class Background;
class ClassTableModel;
class LayoutZoom;
class QLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;
class RunHistory;
class ZoomStyle;

// "Класс": the teacher's view of the classes they teach, a row per learner, read from the class
// server in the background each time the window is shown. A click on a learner (or Enter) opens
// that learner's statistics window on their runs from the server. It follows the main window's
// zoom as the statistics window does, and its table is a real one for the keyboard and a screen
// reader, sorted by any column from its header or from the keyboard.
class ClassWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int zoom READ Zoom WRITE SetZoom)
  public:
    // Makes a learner's statistics window (a top-level window owned by `parent`) on `history`,
    // where the learner's runs lie under `profileKey`; nothing when it cannot be made.
    using StatisticsOpener = std::function<QWidget*(
        const RunHistory& history, const std::string& profileKey, QWidget* parent)>;

    // `now` gives UTC seconds, for the report's week.
    ClassWindow(std::shared_ptr<ClassReader> reader, StatisticsOpener openStatistics,
                std::function<std::int64_t()> now, QWidget* parent);
    ~ClassWindow() override;

    // The window's font at 100 % (the main window's), which the zoom scales.
    void SetNormalFont(const QFont& font);
    // The zoom in percent: fonts, gaps, the table's rows and the window's size; the learners'
    // statistics windows follow it too.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }

    // Reads the report anew; the window says it is loading meanwhile.
    void Reload();
    // Opens the statistics of the learner shown in `row` of the table (as sorted).
    void OpenLearner(int row);

    QTableView* table() const { return table_; }
    QLabel* status() const { return status_; }
    QComboBox* sortColumn() const { return sortColumn_; }
    QCheckBox* sortDescending() const { return sortDescending_; }
    // The learner's statistics window, once opened; nothing before.
    QWidget* LearnerWindow(const std::string& learner) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Learner {
        std::unique_ptr<RunHistory> history;
        std::unique_ptr<QWidget> window;  // made after the history, gone before it
    };

    void BuildTable();
    QLayout* BuildSortChoice();
    void ShowRows(std::vector<ClassReportRow> rows);
    void SetStatus(const QString& text);
    void FillSortChoice();
    void SortFromChoice();
    void ShowLearner(const std::string& learner, std::unique_ptr<RunHistory> history);
    void ZoomControls(double factor);
    void ResizeForZoom(double from, double to);

    std::shared_ptr<ClassReader> reader_;
    StatisticsOpener openStatistics_;
    std::function<std::int64_t()> now_;
    ClassTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* status_ = nullptr;
    QComboBox* sortColumn_ = nullptr;
    QCheckBox* sortDescending_ = nullptr;
    bool loading_ = false;
    std::set<std::string> learnersLoading_;
    std::map<std::string, Learner> learners_;
    QFont normalFont_;
    int zoom_ = 100;
    std::unique_ptr<LayoutZoom> layoutZoom_;
    ZoomStyle* zoomStyle_ = nullptr;
    QSize wanted_;
    QSize given_;
    // Last: gone first, so no result comes back to a window being taken apart.
    std::unique_ptr<Background> background_;
};
