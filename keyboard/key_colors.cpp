// The pictured keyboard's colours: home keys in their own colour, the next key and its Shift
// marked, and the physical key feedback (caps sink while held).
#include "app/tform1.h"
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

void TForm1::ResetKeyColors() {
    for (const KeyPanel panel : kHomeKeys) {
        c_.keys.SetColor(panel, homeKeyColor);
    }
    for (const KeyPanel panel : kOtherKeys) {
        c_.keys.SetColor(panel, keyColor);
    }
}

void TForm1::ClearNextKey() {
    if (nextKeyPanel) {
        c_.keys.SetColor(*nextKeyPanel, keyColor);
    }
}

void TForm1::ColorKeyForChar(unsigned char c, TColor color) {
    // The layout is asked at every call: the user may switch it between two keystrokes.
    const auto entry = KeyFor(c_.layout.Active(), c);
    if (!entry) {
        return;
    }
    // An unshifted character puts its Shift keys back, whatever colour was asked for.
    const TColor shiftColor = entry->shifted ? color : keyColor;
    if (entry->leftShift) {
        c_.keys.SetColor(KeyPanel::keylsh, shiftColor);
    }
    if (entry->rightShift) {
        c_.keys.SetColor(KeyPanel::keyrsh, shiftColor);
    }
    c_.keys.SetColor(entry->key, color);
    if (color == nextKeyColor) {
        nextKeyPanel = entry->key;
    }
}

TColor TForm1::RestingKeyColor(unsigned char c) const {
    return IsHomeChar(c) ? homeKeyColor : keyColor;
}

void TForm1::PressKeyPanel(std::uint16_t key) {
    const PanelsOfKey panels = PanelsForVirtualKey(key);
    for (int i = 0; i < panels.count; ++i) {
        c_.keys.SetLowered(panels.panels[static_cast<std::size_t>(i)], true);
    }
}

void TForm1::ReleaseKeyPanel(std::uint16_t key) {
    const PanelsOfKey panels = PanelsForVirtualKey(key);
    for (int i = 0; i < panels.count; ++i) {
        c_.keys.SetLowered(panels.panels[static_cast<std::size_t>(i)], false);
    }
}

void TForm1::KeyboardRegained(const std::vector<std::uint16_t>& heldKeys) {
    std::array<bool, kKeyPanelCount> held{};
    for (const std::uint16_t key : heldKeys) {
        const PanelsOfKey panels = PanelsForVirtualKey(key);
        for (int i = 0; i < panels.count; ++i) {
            held[static_cast<std::size_t>(panels.panels[static_cast<std::size_t>(i)])] = true;
        }
    }
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const auto panel = static_cast<KeyPanel>(i);
        if (!held[i] && c_.keys.Lowered(panel)) {
            c_.keys.SetLowered(panel, false);
        }
    }
}
