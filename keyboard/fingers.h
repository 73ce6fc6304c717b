#pragma once

#include <array>
#include <cstddef>

#include "keyboard/key_panels.h"

// The finger that strikes a key in standard touch typing, from the left little finger to the
// right little finger, the thumbs in between.
enum class Finger {
    kLeftLittle,
    kLeftRing,
    kLeftMiddle,
    kLeftIndex,
    kThumb,
    kRightIndex,
    kRightMiddle,
    kRightRing,
    kRightLittle,
};
inline constexpr std::size_t kFingerCount = 9;

Finger FingerOf(KeyPanel key);
