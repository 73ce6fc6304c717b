#pragma once

#include <cstdint>

// The pacer holds a lesson run to the target speed: one character a tick, at the target speed,
// it overwrites the typed text with bullets, and the run starts over when it catches up.
class Pacer {
  public:
    static constexpr unsigned char kBullet = 0x95;  // "•" in Windows-1251

    // Milliseconds between two steps for a target-speed scroll bar position: one character
    // at position + 50 characters per minute.
    static int Interval(int position) { return 60000 / (position + 50) - 18; }
    // Whether a key-down starts the pacer: a lesson run that has lasted more than 5 s with more
    // than 4 characters typed.
    static bool ShouldStart(std::uint32_t elapsed, int cursor, bool lessonMode) {
        return elapsed > 5000 && cursor > 4 && lessonMode;
    }

    // The speed a lesson must reach at a target-speed scroll bar position.
    static int MinSpeedAt(int position) { return position + 50; }

    void SetTargetSpeed(int position) { minSpeed_ = MinSpeedAt(position); }
    int minSpeed() const { return minSpeed_; }  // also the speed a lesson must reach

    int position() const { return pos_; }  // the next character it overwrites
    void Step() { ++pos_; }
    void Reset() { pos_ = 0; }

  private:
    int minSpeed_ = 50;
    int pos_ = 0;
};
