#pragma once

#include "keyboard/layout.h"

// The two layouts most tests are written against, by their ids.
inline Layout RuLayout() { return *LayoutById("ru"); }
inline Layout UsLayout() { return *LayoutById("us"); }
