/*
 * Checks the on-screen keyboard by its widgets and its pixels: where the caps stand, which one
 * lies in front, and how face, bevel and legends are painted. Some tests build a whole MainWindow
 * on a temporary settings path, others put the key panels on a bare parent widget. Colours go in
 * through SetColor and are read back from an image the widget is rendered into, so the painting
 * itself is tested and not a stored value.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/tform1.h"
#include "fakes/temp_dir.h"
#include "keyboard/key_panels.h"
#include "qt/key_cap.h"
#include "qt/main_window.h"

namespace {

// Rendering draws child widgets too, in their stacking order, so a pixel of the client area tells
// which of two overlapping caps is in front. `at` is in the widget's own coordinates and must lie
// inside it.
QColor PixelOf(QWidget* widget, QPoint at) {
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    return image.pixelColor(at);
}

TEST(Keyboard, CapsStandAtTheirPlacesWithTooltipsOnlyOnHomeKeys) {
    TempDir dir;
    MainWindow window(dir / "tappalundo.ini");
    int tooltips = 0;
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const KeyPanelInfo& info = KeyPanels()[i];
        KeyCap* cap = window.keys().Cap(static_cast<KeyPanel>(i));
        EXPECT_EQ(cap->parentWidget(), window.client()) << info.name;
        EXPECT_EQ(cap->geometry(),
                  QRect(info.rect.x, info.rect.y, info.rect.width, info.rect.height))
            << info.name;
        tooltips += !cap->toolTip().isEmpty();
    }
    EXPECT_EQ(tooltips, 8);
    EXPECT_EQ(window.keys().Cap(KeyPanel::keyf)->toolTip(),
              QString::fromUtf8("Сюда ставить левую руку"));
    EXPECT_EQ(window.keys().Cap(KeyPanel::keytz)->toolTip(),
              QString::fromUtf8("Сюда ставить правую руку"));
    // The rows end at the client area's right and bottom edges.
    EXPECT_EQ(window.keys().Cap(KeyPanel::keybackspase)->geometry().right(), 728);
    // QRect's bottom() is y + height - 1, so a client area 449 pixels high ends at 448; right()
    // follows the same rule.
    EXPECT_EQ(window.keys().Cap(KeyPanel::keyrcntrl)->geometry().bottom(), 448);
    EXPECT_TRUE(window.keys().Cap(KeyPanel::keyprb)->legends().empty());
}

TEST(Keyboard, BackslashCoversTheLowerLeftOfEnter) {
    TempDir dir;
    MainWindow window(dir / "tappalundo.ini");
    window.show();
    // The colour value holds blue in its high byte and red in its low one: 0x00FFFF is painted
    // yellow (255, 255, 0), 0x0000FF red (255, 0, 0).
    window.keys().SetColor(KeyPanel::keyenter, 0x00FFFF);
    window.keys().SetColor(KeyPanel::keyln, 0x0000FF);
    // Inside the overlap (client x 648..672, y 304..352) the Backslash cap shows.
    EXPECT_EQ(PixelOf(window.client(), QPoint(660, 330)), QColor(255, 0, 0));
    EXPECT_EQ(PixelOf(window.client(), QPoint(700, 330)), QColor(255, 255, 0));
    EXPECT_EQ(PixelOf(window.client(), QPoint(660, 280)), QColor(255, 255, 0));
}

TEST(Keyboard, CapsShowTheirColourBevelAndLegends) {
    QWidget parent;
    QtKeyPanels keys(&parent);
    KeyCap* cap = keys.Cap(KeyPanel::keyf);
    keys.SetColor(KeyPanel::keyf, 0xFFAAAA);
    EXPECT_EQ(PixelOf(cap, QPoint(20, 20)), QColor(170, 170, 255)) << "the face";
    EXPECT_EQ(PixelOf(cap, QPoint(4, 4)), QColor(255, 255, 255)) << "raised: light above";
    keys.SetLowered(KeyPanel::keyf, true);
    EXPECT_EQ(PixelOf(cap, QPoint(4, 4)), QColor(128, 128, 128)) << "lowered: shadow above";
    EXPECT_EQ(PixelOf(cap, QPoint(0, 0)), QColor(0, 0, 0)) << "the border";
    // The Russian legend "А" is red, the Latin "F" black.
    QImage image(cap->size(), QImage::Format_RGB32);
    cap->render(&image);
    int red = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80 && x >= 26 && y >= 26;
            // The bounds above 2 keep the black border out of the count; the loose colour limits
            // let smoothed glyph edges in.
            black += c.red() < 60 && c.green() < 60 && c.blue() < 60 && x > 2 && x < 20 && y > 2 &&
                     y < 20;
        }
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(black, 10);
}

TEST(Keyboard, LegendsStayOffTheBevel) {
    QWidget parent;
    QtKeyPanels keys(&parent);
    // Legends placed at 6 pixels or more from the client edge (most of them).
    for (const KeyPanel panel : {KeyPanel::keyq, KeyPanel::keyopostrof, KeyPanel::keyf}) {
        KeyCap* cap = keys.Cap(panel);
        QImage image(cap->size(), QImage::Format_RGB32);
        cap->render(&image);
        // The band inside the border holds nothing but the bevel's light and shadow.
        for (int i = 1; i <= 6; ++i) {
            // Both loops start at 1 to skip the black border at 0. A legend reaching into the
            // band, even by a smoothed edge, would leave a third colour there.
            for (int along = 1; along < 40; ++along) {
                for (const QPoint at : {QPoint(i, along), QPoint(along, i)}) {
                    const QColor c = image.pixelColor(at);
                    EXPECT_TRUE(c == QColor(255, 255, 255) || c == QColor(128, 128, 128))
                        << cap->objectName().toStdString() << " at " << at.x() << "," << at.y()
                        << " " << c.name().toStdString();
                }
            }
        }
    }
}

TEST(Keyboard, TheSpeedBarsTrackShowsTheHomeKeyColour) {
    TempDir dir;
    MainWindow window(dir / "tappalundo.ini");
    window.show();
    auto* bar = window.findChild<QWidget*>("ScrollBar1");
    // The bar starts at value 0 with its handle at the left, so a point 40 pixels right of the
    // middle falls on the bare track.
    EXPECT_EQ(PixelOf(bar, QPoint(bar->width() / 2 + 40, 2)), QColor(170, 170, 255));
}

}  // namespace
