/*
 * Paints the caps for the next character and sinks those of pressed keys, through the panel
 * interface. A mark is remembered with its character, layout and key, so that a layout switch can
 * take it off and make it again on the right key. While the active layout has no picture the
 * character waits unmarked, and following the layout brings it back. Sinking and rising run apart
 * from the colours and share only the panel marked last.
 */
#include "keyboard/key_marks.h"

#include <array>

#include "keyboard/virtual_keys.h"

namespace {

constexpr KeyPanel kHomeKeys[] = {KeyPanel::keyj, KeyPanel::keyk, KeyPanel::keyl, KeyPanel::keytz,
                                  KeyPanel::keyf, KeyPanel::keyd, KeyPanel::keys, KeyPanel::keya};

// Every other cap that a character can mark. Backspace, Tab, Enter, Caps Lock, Ctrl and Alt are
// not repainted: they keep their face (Enter keeps a mark until it is typed or cleared).
constexpr KeyPanel kOtherKeys[] = {
    KeyPanel::keyopostrof, KeyPanel::key1,   KeyPanel::key2,    KeyPanel::key3,  KeyPanel::key4,
    KeyPanel::key5,        KeyPanel::key6,   KeyPanel::key7,    KeyPanel::key8,  KeyPanel::key9,
    KeyPanel::key0,        KeyPanel::keymin, KeyPanel::keyplus, KeyPanel::keyq,  KeyPanel::keyw,
    KeyPanel::keye,        KeyPanel::keyr,   KeyPanel::keyt,    KeyPanel::keyy,  KeyPanel::keyu,
    KeyPanel::keyi,        KeyPanel::keyo,   KeyPanel::keyp,    KeyPanel::keyls, KeyPanel::keyrs,
    KeyPanel::keyg,        KeyPanel::keyh,   KeyPanel::keykv,   KeyPanel::keyln, KeyPanel::keyz,
    KeyPanel::keyx,        KeyPanel::keyc,   KeyPanel::keyv,    KeyPanel::keyb,  KeyPanel::keyn,
    KeyPanel::keym,        KeyPanel::keyzpt, KeyPanel::keytchk, KeyPanel::keyrn, KeyPanel::keylsh,
    KeyPanel::keyrsh,      KeyPanel::keyprb,
};

}  // namespace

void KeyMarks::ResetKeyColors() {
    for (const KeyPanel panel : kHomeKeys) {
        panels_.SetColor(panel, kHomeKeyColor);
    }
    for (const KeyPanel panel : kOtherKeys) {
        panels_.SetColor(panel, kKeyColor);
    }
    // Enter is in neither list, so its mark is still on screen and must stay recorded; any other
    // mark has just been painted over.
    if (shown_ && shown_->key.key != KeyPanel::keyenter) shown_.reset();
    hidden_.reset();
}

void KeyMarks::ClearNextKey() {
    if (nextKeyPanel_) {
        panels_.SetColor(*nextKeyPanel_, kKeyColor);
    }
    // nextKeyPanel_ keeps its value, so RaiseNextKey can still reach this cap.
    shown_.reset();
}

// Needs a mark in shown_, which the callers check first. The resting colour comes from the layout
// the mark was made in, since the active one may already differ.
void KeyMarks::TakeOffMark() {
    const Mark mark = *shown_;
    shown_.reset();
    if (mark.key.shifted) {
        if (mark.key.leftShift) panels_.SetColor(KeyPanel::keylsh, kKeyColor);
        if (mark.key.rightShift) panels_.SetColor(KeyPanel::keyrsh, kKeyColor);
    }
    panels_.SetColor(mark.key.key, RestingKeyColor(mark.c, mark.layout));
}

void KeyMarks::FollowLayout() {
    panels_.SetLayout(layout_.Active());
    if (!layout_.Unpictured().empty()) {
        if (shown_) {
            // The character is saved first, because TakeOffMark empties shown_.
            hidden_ = shown_->c;
            TakeOffMark();
        }
        return;
    }
    if (hidden_) {
        const unsigned char c = *hidden_;
        hidden_.reset();
        ColorKeyForChar(c, kNextKeyColor);
        return;
    }
    // If the new layout has no key for the character, the old mark stays with its old layout, so
    // the next call tries again.
    if (shown_ && shown_->layout != layout_.Active()) {
        ColorKeyForChar(shown_->c, kNextKeyColor);
    }
}

void KeyMarks::ColorKeyForChar(unsigned char c, TColor color) {
    // The layout is asked at every call: the user may switch it between two keystrokes. In a
    // layout without a picture no key is marked; the character waits for one with a picture.
    if (!layout_.Unpictured().empty()) {
        if (color == kNextKeyColor) {
            if (shown_) TakeOffMark();
            hidden_ = c;
        }
        return;
    }
    if (color == kNextKeyColor) hidden_.reset();
    const Layout layout = layout_.Active();
    const auto entry = KeyFor(layout, c);
    if (!entry) {
        return;
    }
    // Only a new next-key mark removes one on another key; painting a different key in another
    // colour leaves it shown.
    if (shown_) {
        if (shown_->key.key == entry->key) {
            shown_.reset();  // its own key is painted anew
        } else if (color == kNextKeyColor) {
            TakeOffMark();
        }
    }
    // An unshifted character puts its Shift keys back, whatever colour was asked for.
    const TColor shiftColor = entry->shifted ? color : kKeyColor;
    if (entry->leftShift) {
        panels_.SetColor(KeyPanel::keylsh, shiftColor);
    }
    if (entry->rightShift) {
        panels_.SetColor(KeyPanel::keyrsh, shiftColor);
    }
    panels_.SetColor(entry->key, color);
    if (color == kNextKeyColor) {
        nextKeyPanel_ = entry->key;
        shown_ = Mark{c, layout, *entry};
    }
}

TColor KeyMarks::RestingKeyColor(unsigned char c) const {
    return RestingKeyColor(c, layout_.Active());
}

TColor KeyMarks::RestingKeyColor(unsigned char c, Layout layout) {
    return IsHomeChar(layout, c) ? kHomeKeyColor : kKeyColor;
}

// One virtual key may stand for several panels, and all of them sink together.
void KeyMarks::PressKeyPanel(std::uint16_t virtualKey) {
    const PanelsOfKey panels = PanelsForVirtualKey(virtualKey);
    for (int i = 0; i < panels.count; ++i) {
        panels_.SetLowered(panels.panels[static_cast<std::size_t>(i)], true);
    }
}

void KeyMarks::ReleaseKeyPanel(std::uint16_t virtualKey) {
    const PanelsOfKey panels = PanelsForVirtualKey(virtualKey);
    for (int i = 0; i < panels.count; ++i) {
        panels_.SetLowered(panels.panels[static_cast<std::size_t>(i)], false);
    }
}

// Collects the held panels before raising, so a panel stays down if any held key maps to it. Held
// caps that are up are not lowered here.
void KeyMarks::RaiseReleased(const std::vector<std::uint16_t>& heldKeys) {
    std::array<bool, kKeyPanelCount> held{};
    for (const std::uint16_t key : heldKeys) {
        const PanelsOfKey panels = PanelsForVirtualKey(key);
        for (int i = 0; i < panels.count; ++i) {
            held[static_cast<std::size_t>(panels.panels[static_cast<std::size_t>(i)])] = true;
        }
    }
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const auto panel = static_cast<KeyPanel>(i);
        if (!held[i] && panels_.Lowered(panel)) {
            panels_.SetLowered(panel, false);
        }
    }
}

// Does nothing before the first mark.
void KeyMarks::RaiseNextKey() {
    if (nextKeyPanel_) {
        panels_.SetLowered(*nextKeyPanel_, false);
    }
}
