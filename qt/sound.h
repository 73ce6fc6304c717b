#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "app/platform.h"

// The two sounds: a short beep for a wrong key, and a rising two-note call when the pacer
// catches up. They are played through the desktop's sound server (PulseAudio or PipeWire,
// loaded only when the first sound is needed, so start-up pays nothing) on a thread of their
// own, each as soon as it is wanted; without a sound server the X bell rings, under a different
// name and volume for each, where there is an X server and the program was built with X11; else
// Qt's own beep (silent on Wayland with Qt 6.4).
class QtSound : public ISound {
  public:
    enum class Kind { kError, kQuestion };

    QtSound() = default;
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    void Beep() override { Play(Kind::kError); }
    void QuestionBeep() override { Play(Kind::kQuestion); }

    // 16-bit mono samples at kSampleRate of each sound.
    static std::vector<std::int16_t> Samples(Kind kind);
    static constexpr std::uint32_t kSampleRate = 44100;

  private:
    void Play(Kind kind);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Kind> queue_;
    bool stopping_ = false;
    bool started_ = false;
    bool noServer_ = false;                         // guarded by mutex_
    static constexpr std::size_t kMostWaiting = 4;  // the sound being written and those after it
    std::thread worker_;
};
