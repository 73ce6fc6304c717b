/*
 * Works out where the dots and caption go and which dots are red. The rectangles persist between
 * calls: Draw refreshes only the first dot, and Activate derives the others and the caption from
 * it.
 */
#include "run/error_indicator.h"

#include "run/error_counter.h"

namespace {
constexpr int kDots = ErrorCounter::kDots;
}

void IndicatorLayout::Activate() {
    auto& r = rects_;
    for (int k = 1; k < kDots; ++k) {
        // A first dot at 120..125 puts the last one at 215..220.
        r[k].left = r[k - 1].left + 5;
        r[k].right = r[k - 1].right + 5;
        r[k].top = r[0].top;
        r[k].bottom = r[0].bottom;
    }
    r[kDots] = {r[0].left + 30, r[0].top + 7, r[kDots - 1].right, r[0].bottom + 11};
}

IndicatorDrawing IndicatorLayout::Draw(const TRect& item, int level) {
    auto& r = rects_;
    IndicatorDrawing drawing;
    int red = level;
    // A level outside 1..20 fills no dot; the other dots keep their places until the next
    // Activate.
    if (level < 1 || level > kDots) {
        r[0] = {item.left + 120, item.top, item.left + 125, item.bottom - 10};
        if (r[1].right == 0) {
            return drawing;  // no activation has placed the dots yet
        }
        red = 0;
    }
    drawing.visible = true;
    drawing.captionX = r[kDots].left;
    drawing.captionY = r[kDots].top;
    for (int k = 0; k < kDots; ++k) {
        const bool filled = k < red;
        drawing.dots[static_cast<std::size_t>(k)] = {
            r[static_cast<std::size_t>(k)], filled ? clRed : clBtnFace, filled ? clRed : clTeal};
    }
    return drawing;
}
