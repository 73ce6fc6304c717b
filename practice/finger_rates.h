#pragma once

#include <array>
#include <vector>

#include "history/key_tally.h"
#include "history/run_history.h"
#include "keyboard/char_map.h"
#include "keyboard/fingers.h"

// Each finger's figures: the sums over the characters whose key it strikes in `layout`,
// indexed by Finger. A shifted character counts for its key's finger, not the Shift's.
// Characters no key of the layout types are left out.
std::array<KeyTally, kFingerCount> FingerTallies(const std::vector<KeyStats>& keys, Layout layout);
