/*
 * Guesses the layout from presses that map to exactly one panel; others update only Caps Lock.
 */
#include "keyboard/guessed_layout.h"

#include "keyboard/virtual_keys.h"

void GuessedLayout::Observe(const KeyPressFacts& key) {
    capsLock_ = key.capsLock;
    const PanelsOfKey panels = PanelsForVirtualKey(key.virtualKey);
    if (panels.count == 1) {
        active_ = InferLayout(active_, panels.panels[0], key.typed);
    }
}
