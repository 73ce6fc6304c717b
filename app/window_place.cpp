/*
 * Picks one screen area for a window and shifts the window into it, size unchanged. Areas compete
 * by overlap, and by distance while nothing overlaps. The winner's bounds then limit left and top
 * independently.
 */
#include "app/window_place.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t Overlap(const TRect& a, const TRect& b) {
    const std::int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const std::int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Both spans are negative for rectangles apart diagonally, and their product would pass for an
    // overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

// How far apart two rectangles lie (0 when they touch or overlap), squared.
std::int64_t GapSquared(const TRect& a, const TRect& b) {
    const std::int64_t dx = std::max<std::int64_t>({0, b.left - a.right, a.left - b.right});
    const std::int64_t dy = std::max<std::int64_t>({0, b.top - a.bottom, a.top - b.bottom});
    return dx * dx + dy * dy;
}

int Fit(int start, int length, int areaStart, int areaEnd) {
    // In an area from 0 to 1920, start 1800 with length 400 becomes 1520; with length 2000 the
    // inner min gives -80 and the max restores 0.
    return std::max(areaStart, std::min(start, areaEnd - length));
}

}  // namespace

TRect PlaceOnScreens(const TRect& window, const std::vector<TRect>& areas) {
    if (areas.empty()) {
        return window;
    }
    const TRect* best = &areas.front();
    for (const TRect& area : areas) {
        const auto overlap = Overlap(window, area);
        const auto bestOverlap = Overlap(window, *best);
        // Strict comparisons keep the earlier area on a tie.
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 &&
                                      GapSquared(window, area) < GapSquared(window, *best))) {
            best = &area;
        }
    }
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const int left = Fit(window.left, width, best->left, best->right);
    const int top = Fit(window.top, height, best->top, best->bottom);
    return {left, top, left + width, top + height};
}
