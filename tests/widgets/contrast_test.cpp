// Every text the program draws stands out from what it is drawn on, in a light desktop palette
// and in a dark one, measured on the widgets as drawn.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/tform1.h"
#include "fakes/courses.h"
#include "fakes/temp_dir.h"
#include "history/sqlite_run_history.h"
#include "keyboard/key_panels.h"
#include "keyboard/keyboard_view.h"
#include "profiles/profile_store.h"
#include "qt/adaptive_strip.h"
#include "qt/colors.h"
#include "qt/contrast.h"
#include "qt/key_cap.h"
#include "qt/main_window.h"
#include "qt/statistics/key_heat_map.h"
#include "qt/statistics/keyboard_page.h"
#include "qt/statistics/lazy_page.h"
#include "qt/statistics/statistics_window.h"
#include "widgets/statistics_history.h"

namespace {

// A dark desktop's colours, as a KDE dark scheme gives them to Qt.
QPalette DarkPalette() {
    QPalette p;
    const QColor light(239, 240, 241);
    p.setColor(QPalette::Window, QColor(49, 54, 59));
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Button, QColor(0x29, 0x2C, 0x30));
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::Base, QColor(35, 38, 41));
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::PlaceholderText, QColor(58, 62, 67));
    p.setColor(QPalette::AlternateBase, QColor(44, 49, 54));
    // Qt's KDE theme takes the shades from a dark button lighter, hardly apart from the window.
    p.setColor(QPalette::Mid, p.color(QPalette::Button).darker(75));
    return p;
}

QPalette LightPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(239, 239, 239));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Button, QColor(239, 239, 239));
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

// The application's palette for one scope (the caps' resting face is the desktop's button face).
struct DesktopPalette {
    explicit DesktopPalette(const QPalette& palette) : saved(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(saved); }
    QPalette saved;
};

// The strongest contrast any pixel of `area` makes with `background`.
double MostContrast(const QImage& image, const QRect& area, const QColor& background) {
    double most = 1;
    const QRect in = area.intersected(image.rect());
    for (int y = in.top(); y <= in.bottom(); ++y) {
        for (int x = in.left(); x <= in.right(); ++x) {
            most = std::max(most, ContrastRatio(image.pixelColor(x, y), background));
        }
    }
    return most;
}

// The strongest contrast of `area`'s pixels with the colour most of it has: a text's ink against
// what it is drawn on.
double TextContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect in = area.intersected(image.rect());
    for (int y = in.top(); y <= in.bottom(); ++y) {
        for (int x = in.left(); x <= in.right(); ++x) ++counts[image.pixel(x, y)];
    }
    if (counts.empty()) return 1;
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return MostContrast(image, in, QColor::fromRgb(most->first));
}

// Each legend's box on each cap, resting and marked: in a light palette the legends are black
// and red as always; in a dark one every legend is readable on the face.

// Where a cap draws a legend's text, within the cap's picture (its frame is 1 px).
QRect LegendBox(const KeyLegend& legend) {
    QFont font("DejaVu Sans");
    font.setPixelSize(legend.pixelSize);
    font.setBold(legend.bold);
    const QFontMetrics metrics(font);
    return {1 + legend.x, 1 + legend.y, metrics.horizontalAdvance(QString::fromUtf8(legend.text)),
            metrics.height()};
}

TEST(Contrast, CapLegendsAreReadableInLightAndDarkPalettes) {
    for (const bool dark : {false, true}) {
        DesktopPalette desktop(dark ? DarkPalette() : LightPalette());
        QWidget parent;
        QtKeyPanels keys(&parent);
        for (const TColor face : {clBtnFace, clYellow}) {
            for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
                KeyCap* cap = keys.Cap(static_cast<KeyPanel>(i));
                cap->setColor(face);
                if (!dark) {
                    const LegendColours colours = LegendColoursOn(ToQColor(face));
                    EXPECT_EQ(colours.black, QColor(0, 0, 0));
                    EXPECT_EQ(colours.red, QColor(255, 0, 0));
                }
                const QImage image = cap->grab().toImage();
                const QColor faceColour = ToQColor(face);
                for (const KeyLegend& legend : cap->legends()) {
                    const QString text = QString::fromUtf8(legend.text).trimmed();
                    if (text.isEmpty()) continue;
                    const QRect box = LegendBox(legend);
                    const std::string where = std::string(cap->info().name) + " " + legend.text +
                                              (dark ? " dark" : " light") +
                                              (face == clYellow ? " marked" : "");
                    // Red on the light faces is the colour they always have.
                    if (legend.red && IsLight(faceColour)) continue;
                    EXPECT_GE(MostContrast(image, box, faceColour), kReadableContrast) << where;
                }
            }
        }
    }
}

// The adaptive strip's next letter, faint as a letter to come, is readable on the window.
TEST(Contrast, TheAdaptiveStripsNextLetterIsReadable) {
    for (const bool dark : {false, true}) {
        DesktopPalette desktop(dark ? DarkPalette() : LightPalette());
        AdaptiveStrip strip(nullptr, QRect(0, 0, 400, 15));
        strip.setPalette(QApplication::palette());
        AdaptiveState state;
        state.order = "ab";
        state.unlocked = 0;
        state.next = 'b';
        strip.ShowAdaptive(state);
        const QImage image = strip.grab().toImage();
        const QColor window = QApplication::palette().color(QPalette::Window);
        // The letter stands last: what lies right of the words before it.
        QFont font = strip.font();
        font.setPixelSize(11);
        const int from =
            4 + QFontMetrics(font).horizontalAdvance(QString::fromUtf8("открыты:    дальше: "));
        EXPECT_GE(MostContrast(image, QRect(from, 0, 20, image.height()), window),
                  kReadableContrast)
            << (dark ? "dark" : "light");
    }
}

// At high contrast every legend, red ones too, stands out 4.5:1 on every face it takes, and the
// next-key mark differs from a resting cap in lightness (3:1 at least), in both palettes.
TEST(Contrast, HighContrastMakesEveryLegendReadableAndTheMarkStandOut) {
    for (const bool dark : {false, true}) {
        DesktopPalette desktop(dark ? DarkPalette() : LightPalette());
        QWidget parent;
        QtKeyPanels keys(&parent);
        keys.SetHighContrast(true);
        const QColor resting = FaceColour(clBtnFace, true);
        EXPECT_GE(ContrastRatio(FaceColour(clYellow, true), resting), 3.0) << dark;
        for (const TColor face : {clBtnFace, TColor{0xFFAAAA}, clYellow}) {
            for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
                KeyCap* cap = keys.Cap(static_cast<KeyPanel>(i));
                cap->setColor(face);
                const QImage image = cap->grab().toImage();
                const QColor faceColour = FaceColour(face, true);
                for (const KeyLegend& legend : cap->legends()) {
                    if (QString::fromUtf8(legend.text).trimmed().isEmpty()) continue;
                    const QRect box = LegendBox(legend);
                    EXPECT_GE(MostContrast(image, box, faceColour), kReadableContrast)
                        << cap->info().name << " " << legend.text << " face " << face
                        << (dark ? " dark" : " light");
                }
            }
        }
    }
    // Off, the caps keep their colours: the mark yellow, the Russian legends red.
    EXPECT_EQ(FaceColour(clYellow, false), QColor(255, 255, 0));
    EXPECT_EQ(LegendColoursOn(QColor(170, 170, 255)).red, QColor(255, 0, 0));
}

// F6 turns the high contrast on and off, is kept in the settings file and types nothing.
TEST(Contrast, F6SwitchesHighContrastAndKeepsIt) {
    TempDir dir;
    {
        MainWindow window(dir / "tappalundo.ini");
        window.show();
        EXPECT_FALSE(window.HighContrast());
        QTest::keyClick(&window, Qt::Key_F6);
        EXPECT_TRUE(window.HighContrast());
        EXPECT_EQ(window.form().run().cursor, 0);
        EXPECT_TRUE(ProfileStore(dir / "tappalundo.ini").HighContrast());
    }
    MainWindow again(dir / "tappalundo.ini");
    EXPECT_TRUE(again.HighContrast());
    QTest::keyClick(&again, Qt::Key_F6);
    EXPECT_FALSE(ProfileStore(dir / "tappalundo.ini").HighContrast());
}

// Where a widget writes its text, in its own coordinates: a label's contents, a button's text
// beside its indicator.
QRect TextArea(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement element =
            qobject_cast<const QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
            : qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                        : QStyle::SE_PushButtonContents;
        return button->style()->subElementRect(element, &option, button);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                            box);
    }
    return widget->contentsRect();
}

QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    return {};
}

// Each text of the window as drawn, where the window shows it, with how far it stands out.
struct Shown {
    std::string what;
    double contrast;
    double least;
};

// `area` of `widget` as the window's picture shows it; empty where it is scrolled away, wholly
// or in part (a text cut at the edge shows its strokes only in part).
QRect InWindow(const QWidget* widget, const QRect& area, const QWidget& window) {
    if (!widget->visibleRegion().boundingRect().contains(area)) return {};
    return {widget->mapTo(&window, area.topLeft()), area.size()};
}

void AddTexts(const QWidget& window, const QImage& image, std::vector<Shown>& shown) {
    const auto add = [&](const QWidget* w, const QRect& area, const QString& text,
                         double least = kReadableContrast) {
        const QRect box = InWindow(w, area, window);
        // A dash alone, a stroke thinner than a pixel, never shows its colour whole: the
        // letters and figures drawn in the same colour beside it are measured.
        const bool written =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (box.isEmpty() || !written) return;
        shown.push_back({std::string(w->metaObject()->className()) + " \"" +
                             text.simplified().toStdString() + "\"",
                         TextContrast(image, box), least});
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled()) continue;
        add(w, TextArea(w), TextOf(w));
        if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) add(bar, bar->tabRect(i), bar->tabText(i));
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
            for (int i = 0; i < header->count(); ++i) {
                const QRect section(header->sectionViewportPosition(i), 0, header->sectionSize(i),
                                    header->height());
                add(header->viewport(), section,
                    header->model()->headerData(i, Qt::Horizontal).toString());
            }
        }
        if (const auto* table = qobject_cast<const QTableView*>(w)) {
            const QAbstractItemModel* model = table->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    add(table->viewport(), table->visualRect(index), index.data().toString());
                }
            }
        }
        if (const auto* map = dynamic_cast<const KeyHeatMap*>(w)) {
            add(map, map->NeutralLabelRect(), QString::fromUtf8("не набиралась"));
            // The swatch's edge against the window: a shape, not a text.
            add(map, map->NeutralSwatchRect().adjusted(-2, -2, 2, 2),
                QString::fromUtf8("образец «не набиралась»"), kShapeContrast);
        }
    }
}

// Every text of every page of the statistics window, measured on the window as drawn: labels,
// buttons, tabs, group titles, table heads and cells (the untried lessons of the course page
// among them, faint by design), and the heat map's swatch of a key not typed with its words.
TEST(Contrast, TheStatisticsWindowsTextsAreReadableAsDrawn) {
    for (const bool dark : {false, true}) {
        DesktopPalette desktop(dark ? DarkPalette() : LightPalette());
        SqliteRunHistory history(":memory:");
        const std::string anna = "\xC0\xED\xED\xE0.5e88";
        RecordSixLessons(history, anna);
        StatisticsWindow window(history, anna, RussianCourse(), 160, 3, nullptr);
        window.SetOnTrainWeakKeys([] {});
        window.resize(960, 720);
        window.show();
        for (int tab = 0; tab < window.tabs()->count(); ++tab) {
            window.tabs()->setCurrentIndex(tab);
            window.page(tab)->EnsureLoaded();
            QApplication::processEvents();
            const QImage image = window.grab().toImage();
            std::vector<Shown> shown;
            AddTexts(window, image, shown);
            EXPECT_FALSE(shown.empty());
            for (const Shown& s : shown) {
                EXPECT_GE(s.contrast, s.least)
                    << s.what << " on tab " << tab << (dark ? ", dark" : ", light");
            }
        }
    }
}

}  // namespace
