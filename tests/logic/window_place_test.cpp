/*
 * Checks that a window is moved onto a screen by the smallest shift, or left alone where it
 * already fits. Each case gives the window, the usable areas of the screens and the expected top
 * left corner; the size must come back unchanged.
 */
#include "app/window_place.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlace, AWindowOffEveryScreenComesWhollyOntoTheNearest) {
    const TRect screen{0, 0, 1280, 1024};
    const TRect right{1280, 0, 2560, 1024};
    struct Case {
        const char* what;
        TRect window;
        std::vector<TRect> areas;
        int left;
        int top;
    };
    const int w = 731;
    const int h = 490;
    auto at = [&](int left, int top) { return TRect{left, top, left + w, top + h}; };
    // With a 731 by 490 window on a 1280 by 1024 screen, the furthest corner is 549, 534. A window
    // at 1000 has 280 pixels on the first screen and 451 on the second, so it goes to 1280.
    const Case cases[] = {
        {"already visible", at(50, 50), {screen}, 50, 50},
        {"past the bottom right", at(1500, 1100), {screen}, 1280 - w, 1024 - h},
        {"far up and left", at(-5000, -5000), {screen}, 0, 0},
        {"far down and right", at(99999, 99999), {screen}, 1280 - w, 1024 - h},
        {"half off the bottom", at(100, 800), {screen}, 100, 1024 - h},
        {"on the second screen", at(1500, 100), {screen, right}, 1500, 100},
        {"mostly on the second", at(1000, 100), {screen, right}, 1280, 100},
        {"beyond the second", at(4000, 100), {screen, right}, 2560 - w, 100},
        {"a panel takes the top", at(50, 0), {TRect{0, 24, 1280, 1024}}, 50, 24},
        {"larger than the screen", at(-10, -10), {TRect{0, 0, 640, 480}}, 0, 0},
        {"no screens known", at(-5000, 7), {}, -5000, 7},
    };
    for (const auto& c : cases) {
        const TRect placed = PlaceOnScreens(c.window, c.areas);
        EXPECT_EQ(placed.left, c.left) << c.what;
        EXPECT_EQ(placed.top, c.top) << c.what;
        // The size holds even for the 640 by 480 screen, where the window cannot fit: its top left
        // corner is kept visible and the rest runs over.
        EXPECT_EQ(placed.right - placed.left, w) << c.what;
    }
}

}  // namespace
