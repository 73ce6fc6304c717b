/*
 * Shows two weeks of practice side by side in a grid of labels, with text below on the keys that
 * improved and on the learner's standing. The constructor builds the labels once and Show only
 * replaces their texts, so it can be called again with new figures. The labels also hold the
 * state: Cell reads them back, and SpokenText joins them into the description a screen reader
 * gets. The row and column enums must therefore match the grid positions the constructor fills.
 */
#include "qt/statistics/week_summary_view.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

#include "practice/standing.h"
#include "qt/figure_text.h"
#include "qt/focus_ring.h"
#include "qt/translations.h"

namespace {

constexpr std::size_t kShownKeys = 12;

// With 15 keys the text names the first 12 and ends with "и ещё 3", while the count and the plural
// forms in front go by all 15.
QString ImprovedText(const std::vector<ImprovedKey>& keys) {
    QStringList names;
    for (std::size_t i = 0; i < keys.size() && i < kShownKeys; ++i) {
        const ImprovedKey& k = keys[i];
        // A key with neither flag set would read as "точнее", so the list is expected to hold only
        // keys with at least one of them.
        const QString how = k.faster && k.fewerMisses ? Qtr("WeekSummaryView", "быстрее и точнее")
                            : k.faster                ? Qtr("WeekSummaryView", "быстрее")
                                                      : Qtr("WeekSummaryView", "точнее");
        // Both values go in with one call, so a percent sign in the key's own text is not taken
        // for a placeholder.
        names << QString::fromUtf8("%1 (%2)").arg(CharName(k.ch), how);
    }
    if (keys.size() > kShownKeys) {
        names << Qtr("WeekSummaryView", "и ещё %1").arg(keys.size() - kShownKeys);
    }
    const auto count = static_cast<std::int64_t>(keys.size());
    return Qtr("WeekSummaryView", "Лучше %1 %2 %3: %4")
        .arg(PluralOf(count, Qtr("Plural", "стала|стали|стали")))
        .arg(count)
        .arg(PluralOf(count, Qtr("Plural", "клавиша|клавиши|клавиш")))
        .arg(names.join(", "));
}

}  // namespace

WeekSummaryView::WeekSummaryView(QWidget* parent) : QWidget(parent) {
    title_ = new QLabel(
        Qtr("WeekSummaryView",
            "<b>Неделя</b>: последние 7 дней до этой минуты против 7 дней до них "
            "(занятия короче %1 %2 не в счёт)")
            .arg(kShortestCountedRun)
            .arg(PluralOf(kShortestCountedRun, Qtr("Plural", "символа|символов|символов"))),
        this);
    title_->setWordWrap(true);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(16);
    grid_->setVerticalSpacing(2);
    const char* const heads[] = {"", QT_TRANSLATE_NOOP("WeekSummaryView", "скорость"),
                                 QT_TRANSLATE_NOOP("WeekSummaryView", "ошибки"),
                                 QT_TRANSLATE_NOOP("WeekSummaryView", "время занятий"),
                                 QT_TRANSLATE_NOOP("WeekSummaryView", "занятий")};
    const char* const rows[] = {"", QT_TRANSLATE_NOOP("WeekSummaryView", "эта неделя"),
                                QT_TRANSLATE_NOOP("WeekSummaryView", "прошлая")};
    // Row 0 takes the headings and column 0 the names of the weeks, which is why the enums begin
    // at 1. The other eight cells stay empty until Show fills them.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            auto* cell = new QLabel(this);
            if (r == 0) {
                cell->setText(QString::fromUtf8("<b>%1</b>").arg(Qtr("WeekSummaryView", heads[c])));
            } else if (c == 0) {
                cell->setText(Qtr("WeekSummaryView", rows[r]));
            }
            grid_->addWidget(cell, r, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        }
    }
    // Column 5 holds nothing and takes the spare width, so the five real columns stay together
    // instead of spreading out.
    grid_->setColumnStretch(5, 1);
    improved_ = new QLabel(this);
    improved_->setWordWrap(true);
    // Reached by Tab and read as a whole; it changes nothing.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(Qtr("WeekSummaryView", "Неделя"));
    FocusRing::On(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(4);
    layout->addWidget(title_);
    layout->addLayout(grid_);
    layout->addWidget(improved_);
    standing_ = new QLabel(this);
    standing_->setWordWrap(true);
    layout->addWidget(standing_);
}

void WeekSummaryView::Show(const WeekSummary& summary, std::optional<StandingTarget> target) {
    const QString none = QString::fromUtf8("—");
    const auto fill = [&](int row, const RunTotals& t) {
        const auto set = [&](int column, const QString& text) {
            static_cast<QLabel*>(grid_->itemAtPosition(row, column)->widget())->setText(text);
        };
        // Either figure may be missing, and a dash then stands in its cell, so it can't be
        // mistaken for a measured zero. Time and runs always have a number.
        const std::optional<double> speed = t.SpeedCpm();
        const std::optional<double> errors = t.ErrorPercent();
        set(kSpeed, speed ? SpeedText(*speed) : none);
        set(kErrors, errors ? PercentText(*errors) : none);
        set(kTime, DurationText(t.durationMs));
        set(kRuns, QString::number(t.runs));
    };
    fill(kThisWeek, summary.thisWeek);
    fill(kLastWeek, summary.lastWeek);
    // The runs are checked before the list, because an empty list alone would not tell a week
    // without practice from two weeks without a better key.
    if (summary.thisWeek.runs == 0 || summary.lastWeek.runs == 0) {
        improved_->setText(
            Qtr("WeekSummaryView", "Клавиши сравниваются, когда занятия были в обе недели."));
    } else if (summary.improved.empty()) {
        improved_->setText(
            Qtr("WeekSummaryView",
                "Ни одна клавиша, набранная в обе недели не меньше 20 раз, не стала заметно "
                "быстрее или точнее."));
    } else {
        improved_->setText(ImprovedText(summary.improved));
    }
    standing_->setText(QString::fromStdString(
        StandingText(summary.thisWeek.SpeedCpm(), summary.thisWeek.ErrorPercent(), target)));
    // This comes after the grid, the improved keys and the standing are set: SpokenText reads the
    // labels, so an earlier call would describe the previous summary.
    setAccessibleDescription(SpokenText());
    improved_->setToolTip(
        Qtr("WeekSummaryView",
            "Быстрее — среднее время хотя бы на %1 % меньше; точнее — доля "
            "промахов хотя бы на треть и на один процентный пункт меньше. Клавиша "
            "должна набираться не меньше 20 раз в каждую из недель.")
            .arg(Decimal(kFasterBy * 100, 0)));
}

QString WeekSummaryView::SpokenText() const {
    QStringList parts;
    for (int row : {kThisWeek, kLastWeek}) {
        QStringList cells;
        for (int column : {kSpeed, kErrors, kTime, kRuns}) {
            // The headings carry bold tags for the screen. They are stripped here, so a part reads
            // as the plain heading, a space and the figure.
            cells << QString(Cell(0, column)).remove(QRegularExpression("<[^>]*>")) + " " +
                         Cell(row, column);
        }
        parts << Cell(row, 0) + ": " + cells.join(", ");
    }
    parts << improved_->text();
    // The learner's place beside the published figures is read too, not only shown.
    QString joined = parts.join(". ");
    // The fixed sentences about the keys end with a full stop and the list of keys does not, so
    // the stop is added only where it is lacking.
    if (!standing_->text().isEmpty()) {
        joined += (joined.endsWith('.') ? " " : ". ") + standing_->text();
    }
    return joined;
}

QString WeekSummaryView::Cell(int row, int column) const {
    return static_cast<QLabel*>(grid_->itemAtPosition(row, column)->widget())->text();
}
