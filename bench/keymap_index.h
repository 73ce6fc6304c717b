#pragma once

#include <X11/Xlib.h>

#include <map>
#include <optional>
#include <utility>

// Which physical key, shift level and XKB group give a character, read from the X server's
// keymap: what a typist's hands would do to type it.
struct KeyStroke {
    KeyCode keycode = 0;
    int group = 0;
    bool shift = false;
};

class KeymapIndex {
  public:
    explicit KeymapIndex(Display* display);

    // The key for a Unicode character, in the preferred group when that group has it; "\n" is
    // the Return key and "\t" the Tab key.
    std::optional<KeyStroke> Find(char32_t character, int preferredGroup) const;

    int GroupCount() const { return groupCount_; }

  private:
    std::map<std::pair<int, char32_t>, KeyStroke> keys_;  // (group, character) -> key
    int groupCount_ = 1;
};

// The character a keysym types, or 0 for one that types none.
char32_t KeysymCharacter(unsigned long keysym);
