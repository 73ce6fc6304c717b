#pragma once

#include "keyboard/keyboard_view.h"

// The layout where the system does not name it (native Wayland, synthesised key events): the
// layout whose character for the physical key pressed is the one typed. Keys that type the same
// in the layout it was (digits, the space bar) leave the answer as it was.
class GuessedLayout : public IKeyboardLayout {
  public:
    Layout Active() const override { return active_; }
    void Observe(const KeyPressFacts& key) override;
    bool CapsLockOn() const override { return capsLock_; }

  private:
    Layout active_{};
    bool capsLock_ = false;
};
