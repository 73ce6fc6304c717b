/*
 * Plays short computed tones without holding up the caller. Play() queues a kind under the mutex
 * and starts the worker at the first sound; the worker opens the sound server, then takes kinds
 * off the queue and writes their samples with the mutex released. If no server opens, it passes
 * the queued kinds to the application's thread as bell rings and ends, and later calls ring
 * directly.
 */
#include "qt/sound.h"

#include <dlfcn.h>
#include <pulse/simple.h>

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "qt/x11_platform.h"

namespace {

// The sound server's client library, looked up at run time: a desktop without it still runs.
struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    static const PulseSimple* Load() {
        static const PulseSimple loaded = [] {
            PulseSimple api;
            void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
            if (library != nullptr) {
                api.open = reinterpret_cast<decltype(api.open)>(dlsym(library, "pa_simple_new"));
                api.write =
                    reinterpret_cast<decltype(api.write)>(dlsym(library, "pa_simple_write"));
                api.close = reinterpret_cast<decltype(api.close)>(dlsym(library, "pa_simple_free"));
            }
            return api;
        }();
        // A library lacking one of the three functions counts as absent, so callers need only test
        // for null.
        return loaded.open != nullptr && loaded.write != nullptr && loaded.close != nullptr
                   ? &loaded
                   : nullptr;
    }
};

void AppendTone(std::vector<std::int16_t>& out, double frequency, int milliseconds) {
    // 90 ms gives 44100 * 90 / 1000 = 3969 samples. The product is 32-bit unsigned, which limits a
    // tone to about 97 seconds.
    const auto count = static_cast<int>(QtSound::kSampleRate * milliseconds / 1000);
    const int fade = static_cast<int>(QtSound::kSampleRate / 200);  // 5 ms, no clicks
    for (int i = 0; i < count; ++i) {
        // Rises from 0 to 1 over the first 220 samples and falls over the last 220: sample 110 has
        // half the volume.
        const double envelope =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - i) / fade});
        const double t = static_cast<double>(i) / QtSound::kSampleRate;
        out.push_back(static_cast<std::int16_t>(9000 * envelope *
                                                std::sin(2 * std::numbers::pi * frequency * t)));
    }
}

void RingBell(QtSound::Kind kind) {
    if (kind == QtSound::Kind::kError) {
        if (!RingNamedBell("TAPPALUNDO_ERROR", 0)) QApplication::beep();
    } else {
        if (!RingNamedBell("TAPPALUNDO_QUESTION", 50)) QApplication::beep();
    }
}

}  // namespace

std::vector<std::int16_t> QtSound::Samples(Kind kind) {
    std::vector<std::int16_t> samples;
    if (kind == Kind::kError) {
        AppendTone(samples, 880.0, 90);
    } else {
        AppendTone(samples, 587.33, 110);
        AppendTone(samples, 880.0, 160);
    }
    return samples;
}

QtSound::~QtSound() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, or the worker could test the flag, miss the notification and sleep
        // on while join() waits. Kinds still queued are dropped.
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void QtSound::Play(Kind kind) {
    {
        std::lock_guard lock(mutex_);
        if (!noServer_) {
            // A burst of wrong keys makes one beep, not a queue that rings on for seconds.
            if (std::find(queue_.begin(), queue_.end(), kind) == queue_.end()) {
                queue_.push_back(kind);
            }
            if (!started_) {
                started_ = true;
                worker_ = std::thread([this] { Run(); });
            }
            wake_.notify_one();
            return;
        }
    }
    RingBell(kind);
}

void QtSound::Run() {
    const PulseSimple* pulse = PulseSimple::Load();
    pa_simple* stream = nullptr;
    if (pulse != nullptr) {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kSampleRate, 1};
        stream = pulse->open(nullptr, "TAPPALUNDO", PA_STREAM_PLAYBACK, nullptr, "beep", &spec,
                             nullptr, nullptr, nullptr);
    }
    // Locked only now, so Play() can go on queueing while the server is being opened.
    std::unique_lock lock(mutex_);
    if (stream == nullptr) {
        // No sound server: the X bell, rung on the window's thread, does instead.
        noServer_ = true;
        // The flag and the emptying of the queue share one lock, so a kind is either rung here or
        // finds the flag set in Play().
        for (const Kind kind : queue_) {
            QMetaObject::invokeMethod(
                qApp, [kind] { RingBell(kind); }, Qt::QueuedConnection);
        }
        queue_.clear();
        return;
    }
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            break;
        }
        const Kind kind = queue_.front();
        // Removed before it plays, so the same kind can be queued once more while this one sounds.
        queue_.pop_front();
        lock.unlock();
        const std::vector<std::int16_t> samples = Samples(kind);
        pulse->write(stream, samples.data(), samples.size() * sizeof(std::int16_t), nullptr);
        lock.lock();
    }
    lock.unlock();
    pulse->close(stream);
}
