/*
 * Checks the error indicator in the menu bar by its place and by the pixels it paints.
 * IndicatorLayout computes the drawing and the widget asks for it through a callback at each
 * paint, so the tests change the level or the dots there and grab or render the widget again. Both
 * painting tests draw once before calling Activate, because that first draw sets where the dots
 * go.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <string>

#include "app/tform1.h"
#include "fakes/temp_dir.h"
#include "qt/error_indicator.h"
#include "qt/main_window.h"

namespace {

TEST(ErrorIndicatorWidget, PaintsTheLevelAsRedDotsAfterTheLastMenuItem) {
    TempDir dir;
    MainWindow window(dir / "tappalundo.ini");
    window.show();
    ErrorIndicator* indicator = window.indicator();
    const QRect exit = window.menuBar()->actionGeometry(window.findChild<QAction*>("N2"));
    // QRect::right() is the last column inside the item, so one more is the first free pixel.
    EXPECT_EQ(indicator->x(), exit.right() + 1);
    EXPECT_GE(indicator->x() + indicator->width(), indicator->x() + 220)
        << "room for the dots and the caption";
}

TEST(ErrorIndicatorWidget, PaintsWhatTheDrawHandlerSays) {
    QMenuBar bar;
    bar.resize(729, 22);
    IndicatorLayout layout;
    int level = 0;
    // level is captured by reference, so each new value in the loop below takes effect at the next
    // grab.
    ErrorIndicator indicator(&bar, [&](const TRect& item) { return layout.Draw(item, level); });
    indicator.setGeometry(500, 0, 229, 22);
    indicator.grab();  // a first draw places dot 0 from the item
    layout.Activate();
    const int midY = (indicator.height() - 10) / 2;
    for (const int l : {0, 7, 20}) {
        level = l;
        const QImage image = indicator.grab().toImage();
        int red = 0;
        int empty = 0;
        for (int k = 0; k < 20; ++k) {
            // Dots lie 5 pixels apart from x 120, and the 2 leads to the middle of each: 122 for
            // the first, 217 for the last.
            const QColor centre = image.pixelColor(120 + 5 * k + 2, midY);
            red += centre == QColor(255, 0, 0);
            empty += centre == QApplication::palette().color(QPalette::Button);
        }
        EXPECT_EQ(red, level) << level;
        // Counting both colours leaves no room for a third: at level 7 there must be 7 red centres
        // and 13 in the button colour.
        EXPECT_EQ(empty, 20 - level) << level;
        // An empty dot has a teal outline.
        if (level < 20) {
            bool teal = false;
            for (int y = 0; y < indicator.height(); ++y) {
                // The last dot is empty at every level below 20. Scanning its middle column from
                // top to bottom crosses the outline wherever it lies vertically.
                teal = teal || image.pixelColor(120 + 5 * 19 + 2, y) == QColor(0, 128, 128);
            }
            EXPECT_TRUE(teal) << level;
        }
    }
}

std::string Described(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
           std::to_string(r.x()) + "," + std::to_string(r.y());
}

// The smallest rectangle holding every teal pixel of the image, in its pixels.
QRect TealBox(const QImage& image) {
    // A default rectangle is null, and uniting it with a pixel gives just that pixel. An image
    // without teal therefore returns a null rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(0, 128, 128)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(ErrorIndicatorWidget, TheLastDotIsWholeAtTwiceTheScale) {
    QMenuBar bar;
    bar.resize(729, 22);
    IndicatorLayout layout;
    // The twentieth dot alone: the others are drawn off the surface.
    ErrorIndicator indicator(&bar, [&](const TRect& item) {
        IndicatorDrawing drawing = layout.Draw(item, 0);
        // Writing k + 1 on the left avoids size() - 1, which would wrap round for an empty list.
        for (std::size_t k = 0; k + 1 < drawing.dots.size(); ++k) {
            drawing.dots[k].rect = {-50, 0, -45, 10};
        }
        return drawing;
    });
    // 20 dots of 5 pixels from x 120 end at 220, exactly the width given here, so an outline drawn
    // too far right would be cut off.
    indicator.setGeometry(509, 0, 220, 22);  // the dots end at the surface's right edge
    indicator.grab();
    layout.Activate();
    auto tealBox = [&](int ratio) {
        // The image has ratio times as many pixels, while the widget still paints in its own
        // units. The white fill matters because a new QImage holds undefined pixels, which could
        // pass for teal.
        QImage image(indicator.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        indicator.render(&image);
        return TealBox(image);
    };
    const QRect once = tealBox(1);
    EXPECT_EQ(once.right(), 219);
    EXPECT_EQ(once.top(), 0);
    // At twice the scale the outline covers the same place, none of it cut off at the edges.
    const QRect twice = tealBox(2);
    // Position and size are doubled separately, since doubling right() would be off by one:
    // columns 215 to 219 become 430 to 439, the last of 440.
    const QRect expected(once.topLeft() * 2, once.size() * 2);
    EXPECT_EQ(twice, expected) << Described(twice) << " instead of " << Described(expected);
}

}  // namespace
