// At every zoom, and with a large desktop font, the statistics window lies within the screen's free
// area and shows each of its texts whole: labels, buttons, tabs, table heads and cells. The screen
// is the one the test runs on (ctest runs it again on a 1280 × 1024 and a 1920 × 1080 one).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <string>
#include <utility>
#include <vector>

#include "history/sqlite_run_history.h"
#include "profiles/zoom_level.h"
#include "qt/statistics/lazy_page.h"
#include "qt/statistics/statistics_window.h"
#include "widgets/statistics_history.h"

namespace {

const std::string kAnna = "\xC0\xED\xED\xE0.5e88";

// What does not fit, one line each.
using Faults = std::vector<std::string>;

std::string Where(const QWidget* widget, const QString& text) {
    return std::string(widget->metaObject()->className()) + " \"" +
           text.simplified().toStdString() + "\"";
}

// The widest of the lines of `text`.
int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

QString PlainText(const QLabel* label) {
    if (!Qt::mightBeRichText(label->text())) return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// A label without wrapping shows all of its text at its size hint; a wrapping one needs the
// height its width asks.
void CheckLabel(const QLabel* label, Faults& faults) {
    if (PlainText(label).trimmed().isEmpty()) return;
    const QSize size = label->size();
    if (label->wordWrap()) {
        if (size.height() < label->heightForWidth(size.width())) {
            faults.push_back(Where(label, label->text()) + " too low");
        }
    } else if (size.width() < label->sizeHint().width() ||
               size.height() < label->sizeHint().height()) {
        faults.push_back(Where(label, PlainText(label)) + " clipped");
    }
}

void CheckButton(const QAbstractButton* button, Faults& faults) {
    if (button->text().isEmpty()) return;
    const QSize hint = button->sizeHint();
    if (button->width() < hint.width() || button->height() < hint.height()) {
        faults.push_back(Where(button, button->text()) + " clipped");
    }
}

void CheckCombo(const QComboBox* combo, Faults& faults) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > field.width()) {
            faults.push_back(Where(combo, combo->itemText(i)) + " clipped");
        }
    }
}

void CheckTabs(const QTabBar* bar, Faults& faults) {
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabRect(i).width() < bar->fontMetrics().horizontalAdvance(bar->tabText(i))) {
            faults.push_back(Where(bar, bar->tabText(i)) + " clipped");
        }
    }
}

// Each head's lines within its section, with the style's margins, and all of them in its height.
void CheckHeader(const QHeaderView* header, Faults& faults) {
    const QAbstractItemModel* model = header->model();
    if (model == nullptr || header->isHidden()) return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics(header->font());
    const int count =
        header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int i = 0; i < count; ++i) {
        if (header->isSectionHidden(i)) continue;
        const QString text = model->headerData(i, header->orientation()).toString();
        if (text.isEmpty()) continue;
        const int lines = static_cast<int>(text.count('\n')) + 1;
        if (WidestLine(metrics, text) + 2 * margin > header->sectionSize(i) ||
            (header->orientation() == Qt::Horizontal &&
             lines * metrics.height() > header->height())) {
            faults.push_back(Where(header, text) + " clipped");
        }
    }
}

// A table is made as wide as its columns: the page around it scrolls, never the table itself,
// whose columns at the side would be out of sight.
void CheckSideways(const QTableView* table, Faults& faults) {
    if (table->horizontalScrollBar()->maximum() > 0) {
        faults.push_back(Where(table, table->accessibleName()) + " scrolls sideways");
    }
}

// Each cell's text within its column, with the margins a cell keeps on each side.
void CheckCells(const QTableWidget* table, Faults& faults) {
    const QFontMetrics metrics(table->font());
    const int margin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->isColumnHidden(column)) continue;
            const QTableWidgetItem* item = table->item(row, column);
            if (item == nullptr || item->text().isEmpty()) continue;
            int width = 0;
            for (int c = column; c < column + table->columnSpan(row, column); ++c) {
                width += table->columnWidth(c);
            }
            if (WidestLine(metrics, item->text()) + 2 * margin > width) {
                faults.push_back(Where(table, item->text()) + " clipped in column " +
                                 std::to_string(column));
            }
        }
    }
}

Faults TextsThatDoNotFit(const QWidget& page) {
    Faults faults;
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&page)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) CheckLabel(label, faults);
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            CheckButton(button, faults);
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) CheckCombo(combo, faults);
        if (const auto* bar = qobject_cast<const QTabBar*>(w)) CheckTabs(bar, faults);
        if (const auto* header = qobject_cast<const QHeaderView*>(w)) CheckHeader(header, faults);
        if (const auto* table = qobject_cast<const QTableWidget*>(w)) CheckCells(table, faults);
        if (const auto* table = qobject_cast<const QTableView*>(w)) CheckSideways(table, faults);
    }
    return faults;
}

class StatisticsFitTest : public ::testing::Test {
  protected:
    StatisticsFitTest() {
        QApplication::setFont(ProgramFont());
        RecordSixLessons(history, kAnna);
    }
    ~StatisticsFitTest() override { QApplication::setFont(appFont_); }

    static QFont ProgramFont() {
        QFont font("DejaVu Sans");
        font.setPixelSize(11);
        return font;
    }

    const QFont appFont_ = QApplication::font();
    SqliteRunHistory history{":memory:"};
};

TEST_F(StatisticsFitTest, EveryTextFitsAndTheWindowLiesWithinTheScreenAtEveryZoom) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // Each zoom step, and under a desktop font half as large again as the common each step up
    // to 200 % (which makes 300 %).
    std::vector<std::pair<int, double>> scales;
    for (int percent = zoom::kNormal; percent <= zoom::kLargest; percent += zoom::kStep) {
        scales.emplace_back(percent, 1.0);
        if (percent <= 200) scales.emplace_back(percent, 1.5);
    }
    for (const auto& [percent, desktopText] : scales) {
        StatisticsWindow window(history, kAnna, RussianCourse(), 160, 3, nullptr);
        window.SetNormalFont(ProgramFont());
        window.SetOnTrainWeakKeys([] {});
        window.SetZoom(percent);
        window.SetDesktopText(desktopText);
        window.show();
        const std::string at = std::to_string(percent) + " % with the desktop's text at " +
                               std::to_string(desktopText) + " on " + std::to_string(room.width()) +
                               " x " + std::to_string(room.height());
        QApplication::processEvents();
        EXPECT_LE(window.frameGeometry().width(), room.width()) << at;
        EXPECT_LE(window.frameGeometry().height(), room.height()) << at;
        for (int tab = 0; tab < window.tabs()->count(); ++tab) {
            window.tabs()->setCurrentIndex(tab);
            window.page(tab)->EnsureLoaded();
            QApplication::processEvents();
            for (const std::string& fault : TextsThatDoNotFit(window)) {
                ADD_FAILURE() << fault << " at " << at << ", tab " << tab;
            }
        }
    }
}

}  // namespace
