#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <set>
#include <string>

using Clock = std::chrono::steady_clock;

// Watches one top-level window for changed pixels (X Damage) and the screen for windows being
// mapped and unmapped; every wait ends at a deadline.
class WindowWatch {
  public:
    WindowWatch(Display* display, Window window);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    Display* display() const { return display_; }

    // Waits for pixels of the window to change; true with the moment it was seen.
    bool WaitDamage(Clock::time_point deadline, Clock::time_point* when = nullptr);
    // Waits until no pixel has changed for `quiet`, or the deadline has passed (false).
    bool Settle(Clock::duration quiet, Clock::time_point deadline);
    // Forgets changes seen so far.
    void Drain();
    // Waits for another top-level window, wider than 50 pixels, to be mapped.
    bool WaitMap(Clock::time_point deadline, Clock::time_point* when, Window* mapped);
    // Waits for the window's caption to change; gives the new one (UTF-8).
    bool WaitCaption(Clock::time_point deadline, std::string* caption);
    // Waits until every window of `others` (top-level windows) has been unmapped.
    bool WaitUnmap(std::set<Window>& others, Clock::time_point deadline);

  private:
    enum class Seen { kNothing, kDamage, kMap, kUnmap, kCaption };
    // Reads one event before the deadline and says what it was.
    Seen Next(Clock::time_point deadline, Window* about);

    Display* display_;
    Window window_;
    Damage damage_ = 0;
    Atom netWmName_ = 0;
    int damageEvent_ = 0;
    Clock::time_point seenAt_;  // when the last event was read
};

// The top-level windows on screen, wider than 10 pixels, other than `window`.
std::set<Window> MappedWindowsBesides(Display* display, Window window);

// A window's caption (_NET_WM_NAME, UTF-8).
std::string WindowName(Display* display, Window window);

// Whole milliseconds and fractions between two moments.
inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
