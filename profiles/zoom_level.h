#pragma once

#include <algorithm>

// The main window's zoom in percent: 100 to 300 in steps of 25.
namespace zoom {

inline constexpr int kNormal = 100;
inline constexpr int kLargest = 300;
inline constexpr int kStep = 25;

// A zoom the window can take: the step at or below `percent`, within the range.
constexpr int Valid(int percent) {
    const int clamped = std::clamp(percent, kNormal, kLargest);
    return clamped - (clamped - kNormal) % kStep;
}
constexpr int In(int percent) { return Valid(Valid(percent) + kStep); }
constexpr int Out(int percent) { return Valid(Valid(percent) - kStep); }

// A width and height in pixels.
struct Extent {
    int width;
    int height;
};

// The zoom the window takes when `wanted` is asked for: the largest step at or below it at which
// the window (`normal` at 100 %, its frame `frame`, which does not scale) lies within the
// screen's `available` area; 100 % whatever the screen.
constexpr int Fitting(int wanted, Extent normal, Extent frame, Extent available) {
    const auto fits = [&](int percent) {
        return (normal.width * percent + 99) / 100 + frame.width <= available.width &&
               (normal.height * percent + 99) / 100 + frame.height <= available.height;
    };
    int percent = Valid(wanted);
    while (percent > kNormal && !fits(percent)) {
        percent -= kStep;
    }
    return percent;
}

}  // namespace zoom
