#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "keyboard/keyboard_view.h"

class QAbstractNativeEventFilter;
class CompositorLayout;
class KdeLayouts;
class XkbGroupLayout;

// The keyboard layout reader for the platform the program runs on, chosen once: on X11 the
// XKB group of every key event and of every switch, named through the server's layout list,
// which it watches for changes; on Wayland the group the compositor sends, named through its
// keymap, or else the layout KDE Plasma's layout service names; where none says (the offscreen
// platform, a compositor that sends nothing) a guess from the physical key and what it typed.
class LayoutReader : public QObject {
  public:
    LayoutReader();
    ~LayoutReader() override;

    IKeyboardLayout& layout() { return *layout_; }
    // The layout list may be another one now: its names are read again when next needed.
    void NamesMayHaveChanged();
    // Called when the active layout may have changed with no key typed (a switch, a new
    // layout list).
    void SetOnChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  private:
    void WatchX11();
    void WatchWayland();
    void Changed();

    std::unique_ptr<IKeyboardLayout> layout_;
    XkbGroupLayout* xkb_ = nullptr;
    std::unique_ptr<QAbstractNativeEventFilter> watch_;
    CompositorLayout* compositor_ = nullptr;
    std::unique_ptr<QObject> seat_;
    std::unique_ptr<KdeLayouts> kde_;
    std::function<void()> changed_;
};
