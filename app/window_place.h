#pragma once

#include <vector>

#include "run/rect.h"

// Where a window of this place and size shows wholly on a screen: on the screen area it
// covers most (or, on none, the nearest one), moved as little as it takes to lie inside it.
// A window larger than the area keeps its top-left corner in it. Without areas, the place
// stands.
TRect PlaceOnScreens(const TRect& window, const std::vector<TRect>& areas);
