#pragma once

#include <X11/Xlib.h>

#include "keymap_index.h"

// Sends keys and clicks through XTEST as a keyboard and mouse would, switching the locked XKB
// group when a character needs another one. Key auto-repeat is off while it lives, so a key held
// down while the program is busy types once; at the end the keyboard is left with the repeat
// and the group it had.
class KeySender {
  public:
    KeySender(Display* display, Window window);
    ~KeySender();
    KeySender(const KeySender&) = delete;
    KeySender& operator=(const KeySender&) = delete;

    const KeymapIndex& Keymap() const { return keymap_; }
    int Group() const { return group_; }
    // Locks XKB group `group`; true when it was another one.
    bool LockGroup(int group);
    void Press(KeyCode code);
    void Release(KeyCode code);
    KeyCode ShiftKey() const { return shift_; }
    // Moves the pointer to a point of the window (window coordinates).
    void MovePointer(int x, int y);
    void Click(int x, int y);

  private:
    Display* display_;
    Window window_;
    KeymapIndex keymap_;
    int group_ = -1;
    int groupAtStart_ = 0;
    KeyCode shift_;
    bool repeatWasOn_ = true;
};
