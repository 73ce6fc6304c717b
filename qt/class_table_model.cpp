#include "qt/class_table_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qt/figure_text.h"
#include "qt/translations.h"

namespace {

constexpr int kColumnsBeforeLessons = 5;
constexpr int kColumnsAfterLessons = 5;
constexpr double kMissing = std::numeric_limits<double>::lowest();

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Signed(double value, int decimals) {
    const QString number = Decimal(std::abs(value), decimals);
    if (number == Decimal(0, decimals)) return number;
    return (value > 0 ? U("+") : U("−")) + number;
}

// An arrow up for a figure that grew, down for one that fell, and the signed change.
QString TrendText(std::optional<double> trend, int decimals, const QString& unit) {
    if (!trend) return U("—");
    const QString change = Signed(*trend, decimals);
    if (change == Decimal(0, decimals)) return U("= ") + change + unit;
    return (*trend > 0 ? U("▲ ") : U("▼ ")) + change + unit;
}

QString TrendSpoken(std::optional<double> trend, int decimals, const QString& unit, const char* up,
                    const char* down) {
    if (!trend)
        return Qtr("ClassTableModel",
                   "не с чем сравнить: нет занятий на прошлой неделе или за последнее время");
    const QString amount = Decimal(std::abs(*trend), decimals);
    if (amount == Decimal(0, decimals)) return Qtr("ClassTableModel", "без изменений");
    return Qtr("ClassTableModel", *trend > 0 ? up : down) + Qtr("ClassTableModel", " на ") +
           amount + unit;
}

QString KeysText(const std::vector<unsigned char>& keys, const QString& between) {
    QStringList names;
    for (const unsigned char key : keys) names << CharName(key);
    return names.isEmpty() ? U("—") : names.join(between);
}

}  // namespace

ClassTableModel::ClassTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ClassTableModel::SetRows(std::vector<ClassReportRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    courses_.clear();
    for (const ClassReportRow& row : rows_) {
        for (const auto& [course, lesson] : row.lessons) courses_.push_back(course);
    }
    std::sort(courses_.begin(), courses_.end());
    courses_.erase(std::unique(courses_.begin(), courses_.end()), courses_.end());
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    // A class whose learners have typed no lesson yet still shows where the lessons go.
    const int lessons = std::max<int>(1, static_cast<int>(courses_.size()));
    return parent.isValid() ? 0 : kColumnsBeforeLessons + lessons + kColumnsAfterLessons;
}

ClassTableModel::Column ClassTableModel::ColumnAt(int section) const {
    if (section < kColumnsBeforeLessons) return static_cast<Column>(section);
    const int afterLessons = section - (columnCount() - kColumnsAfterLessons);
    if (afterLessons < 0) return Column::kLesson;
    return static_cast<Column>(static_cast<int>(Column::kSpeed) + afterLessons);
}

const int* ClassTableModel::LessonOf(const ClassReportRow& row, int section) const {
    const auto course = static_cast<std::size_t>(section - kColumnsBeforeLessons);
    if (course >= courses_.size()) return nullptr;
    for (const auto& [name, lesson] : row.lessons) {
        if (name == courses_[course]) return &lesson;
    }
    return nullptr;
}

QString ClassTableModel::Header(int section) const {
    switch (ColumnAt(section)) {
        case Column::kClass:
            return Qtr("ClassTableModel", "Класс");
        case Column::kLearner:
            return Qtr("ClassTableModel", "Ученик");
        case Column::kLastDay:
            return Qtr("ClassTableModel", "Последнее\nзанятие");
        case Column::kWeekTime:
            return Qtr("ClassTableModel", "Время\nза неделю");
        case Column::kWeekRuns:
            return Qtr("ClassTableModel", "Упражнений\nза неделю");
        case Column::kLesson: {
            const auto course = static_cast<std::size_t>(section - kColumnsBeforeLessons);
            return course < courses_.size()
                       ? Qtr("ClassTableModel", "Урок курса\n«%1»").arg(FromUtf8(courses_[course]))
                       : Qtr("ClassTableModel", "Урок курса");
        }
        case Column::kSpeed:
            return Qtr("ClassTableModel", "Скорость,\n5 последних");
        case Column::kErrors:
            return Qtr("ClassTableModel", "Ошибки,\n5 последних");
        case Column::kSpeedTrend:
            return Qtr("ClassTableModel", "Скорость\nк прошлой неделе");
        case Column::kErrorTrend:
            return Qtr("ClassTableModel", "Ошибки\nк прошлой неделе");
        case Column::kWeakKeys:
            return Qtr("ClassTableModel", "Слабые\nклавиши");
    }
    return {};
}

QStringList ClassTableModel::ColumnNames() const {
    QStringList names;
    for (int c = 0; c < columnCount(); ++c) names << Header(c).replace('\n', ' ');
    return names;
}

QString ClassTableModel::Text(const ClassReportRow& row, int section) const {
    const QString none = U("—");
    switch (ColumnAt(section)) {
        case Column::kClass:
            return FromUtf8(row.classRole);
        case Column::kLearner:
            return FromUtf8(row.learner);
        case Column::kLastDay:
            return row.lastRunAt ? LocalDate(*row.lastRunAt) : none;
        case Column::kWeekTime:
            return DurationText(row.msThisWeek);
        case Column::kWeekRuns:
            return QString::number(row.runsThisWeek);
        case Column::kLesson: {
            const int* lesson = LessonOf(row, section);
            return lesson != nullptr ? QString::number(*lesson) : none;
        }
        case Column::kSpeed:
            return row.lastFiveSpeed ? SpeedText(*row.lastFiveSpeed) : none;
        case Column::kErrors:
            return row.lastFiveErrorPercent ? PercentText(*row.lastFiveErrorPercent) : none;
        case Column::kSpeedTrend:
            return TrendText(row.speedTrend, 0, Qtr("ClassTableModel", " симв/мин"));
        case Column::kErrorTrend:
            return TrendText(row.errorPercentTrend, 1, U(" %"));
        case Column::kWeakKeys:
            return KeysText(row.weakestKeys, U(" "));
    }
    return {};
}

QString ClassTableModel::Spoken(const ClassReportRow& row, int section) const {
    switch (ColumnAt(section)) {
        case Column::kLastDay:
            return row.lastRunAt ? LocalDate(*row.lastRunAt)
                                 : Qtr("ClassTableModel", "не занимался");
        case Column::kLesson:
            return LessonOf(row, section) != nullptr ? Text(row, section)
                                                     : Qtr("ClassTableModel", "не начат");
        case Column::kSpeed:
        case Column::kErrors:
            return Text(row, section) == U("—") ? Qtr("ClassTableModel", "нет занятий")
                                                : Text(row, section);
        case Column::kSpeedTrend:
            return TrendSpoken(row.speedTrend, 0, Qtr("ClassTableModel", " симв/мин"),
                               QT_TRANSLATE_NOOP("ClassTableModel", "выше"),
                               QT_TRANSLATE_NOOP("ClassTableModel", "ниже"));
        case Column::kErrorTrend:
            return TrendSpoken(row.errorPercentTrend, 1, U(" %"),
                               QT_TRANSLATE_NOOP("ClassTableModel", "больше"),
                               QT_TRANSLATE_NOOP("ClassTableModel", "меньше"));
        case Column::kWeakKeys:
            return row.weakestKeys.empty() ? Qtr("ClassTableModel", "нет")
                                           : KeysText(row.weakestKeys, U(", "));
        default:
            return Text(row, section);
    }
}

QVariant ClassTableModel::SortValue(const ClassReportRow& row, int section) const {
    const auto number = [](std::optional<double> value) { return value.value_or(kMissing); };
    switch (ColumnAt(section)) {
        case Column::kClass:
        case Column::kLearner:
            return Text(row, section);
        case Column::kWeakKeys:  // none first, as every missing figure
            return row.weakestKeys.empty() ? QString() : Text(row, section);
        case Column::kLastDay:
            return row.lastRunAt ? static_cast<double>(*row.lastRunAt) : kMissing;
        case Column::kWeekTime:
            return static_cast<double>(row.msThisWeek);
        case Column::kWeekRuns:
            return static_cast<double>(row.runsThisWeek);
        case Column::kLesson: {
            const int* lesson = LessonOf(row, section);
            return lesson != nullptr ? static_cast<double>(*lesson) : kMissing;
        }
        case Column::kSpeed:
            return number(row.lastFiveSpeed);
        case Column::kErrors:
            return number(row.lastFiveErrorPercent);
        case Column::kSpeedTrend:
            return number(row.speedTrend);
        case Column::kErrorTrend:
            return number(row.errorPercentTrend);
    }
    return {};
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ClassReportRow& row = Row(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return Text(row, index.column());
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return Spoken(row, index.column());
        case kSortRole:
            return SortValue(row, index.column());
        case Qt::TextAlignmentRole: {
            const Column column = ColumnAt(index.column());
            const bool name = column == Column::kClass || column == Column::kLearner;
            return QVariant::fromValue(name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
        default:
            return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    if (role == Qt::DisplayRole) return Header(section);
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
        return Header(section).replace('\n', ' ');
    }
    return {};
}
