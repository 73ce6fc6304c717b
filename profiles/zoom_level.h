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

}  // namespace zoom
