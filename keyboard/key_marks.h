#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "keyboard/char_map.h"
#include "keyboard/keyboard_view.h"

// The pictured keyboard's guidance: the eight home keys rest in a colour of their own, the key
// of the next character is marked together with the Shift key it needs, and the caps of keys
// held down sink. Colours and bevels go to the caps; the layout is asked at every mark.
class KeyMarks {
  public:
    KeyMarks(IKeyPanels& panels, const IKeyboardLayout& layout)
        : panels_(panels), layout_(layout) {}

    // Every cap a character can mark takes its resting colour (Backspace, Tab, Enter, Caps
    // Lock, Ctrl and Alt keep theirs).
    void ResetKeyColors();
    // The cap marked last takes the ordinary key colour, also a home key.
    void ClearNextKey();
    // Paints the key (and Shift key) of a character in the active layout; marking records it.
    // A mark still shown on another key (made in the other layout) is taken off first: one
    // key, and its Shift, is marked at a time.
    void ColorKeyForChar(unsigned char c, TColor color);
    // A key is being typed, or the layout switched: when the mark shown was made in another
    // layout than the active one, its character is marked again on its key in this layout.
    void FollowLayout();
    TColor RestingKeyColor(unsigned char c) const;
    static TColor RestingKeyColor(unsigned char c, Layout layout);

    void PressKeyPanel(std::uint16_t virtualKey);
    void ReleaseKeyPanel(std::uint16_t virtualKey);
    // Every sunk cap rises but those of the keys still held.
    void RaiseReleased(const std::vector<std::uint16_t>& heldKeys);
    // The cap marked last rises (a lesson passed while it was held).
    void RaiseNextKey();

    static constexpr TColor kHomeKeyColor = 0xFFAAAA;  // light blue
    static constexpr TColor kKeyColor = clBtnFace;
    static constexpr TColor kNextKeyColor = 0x00FFFF;  // yellow
    std::optional<KeyPanel> nextKeyPanel() const { return nextKeyPanel_; }

  private:
    IKeyPanels& panels_;
    const IKeyboardLayout& layout_;
    std::optional<KeyPanel> nextKeyPanel_;  // never emptied again once set

    // The mark in the next-key colour, while its key still shows it.
    struct Mark {
        unsigned char c;
        Layout layout;
        KeyForChar key;
    };
    std::optional<Mark> shown_;
    std::optional<unsigned char> hidden_;  // to be marked once the layout has a picture
    void TakeOffMark();
};
