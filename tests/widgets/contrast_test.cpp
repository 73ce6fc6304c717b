// Every text the program draws stands out from what it is drawn on, in a light desktop palette
// and in a dark one, measured on the widgets as drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QTest>

#include "app/tform1.h"
#include "fakes/temp_dir.h"
#include "keyboard/key_panels.h"
#include "keyboard/keyboard_view.h"
#include "profiles/profile_store.h"
#include "qt/adaptive_strip.h"
#include "qt/colors.h"
#include "qt/contrast.h"
#include "qt/key_cap.h"
#include "qt/main_window.h"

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
    return p;
}

QPalette LightPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(239, 239, 239));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Button, QColor(239, 239, 239));
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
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

}  // namespace
