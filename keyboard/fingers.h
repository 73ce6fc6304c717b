#pragma once

#include "keyboard/key_panels.h"
#include "keyboard/layout.h"

// The finger that strikes a key in the layout, as its file says.
inline Finger FingerOf(Layout layout, KeyPanel key) { return DataOf(layout).Key(key).finger; }
