#pragma once

// A rectangle as left, top, right and bottom (right and bottom just outside).
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};
