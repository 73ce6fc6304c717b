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

// The bell is rung on the window's thread, where the X connection is used.
void RingBellLater(QtSound::Kind kind) {
    QMetaObject::invokeMethod(
        qApp, [kind] { RingBell(kind); }, Qt::QueuedConnection);
}

std::uint32_t Bytes(QtSound::Kind kind) {
    return static_cast<std::uint32_t>(QtSound::Samples(kind).size() * sizeof(std::int16_t));
}

// A playback stream that plays each sound as soon as it is written, also after a quiet in
// which the stream ran dry. With the default buffer the server waits for about two seconds of
// sound before it plays, and a lone beep is never heard. Here the stream starts once a beep's
// worth is in (the shortest sound), and holds the longest sound whole, so that a sound never
// waits on this thread to be written to its end.
pa_simple* OpenStream(const PulseSimple& pulse) {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, QtSound::kSampleRate, 1};
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = Bytes(QtSound::Kind::kQuestion);
    buffer.prebuf = Bytes(QtSound::Kind::kError);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    return pulse.open(nullptr, "TAPPALUNDO", PA_STREAM_PLAYBACK, nullptr, "beep", &spec, nullptr,
                      &buffer, nullptr);
}

bool WriteSound(const PulseSimple& pulse, pa_simple* stream, QtSound::Kind kind) {
    const std::vector<std::int16_t> samples = QtSound::Samples(kind);
    return pulse.write(stream, samples.data(), samples.size() * sizeof(std::int16_t), nullptr) == 0;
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
            // Keys mashed faster than the beeps can sound make a few more, not a queue that
            // rings on for seconds.
            if (queue_.size() < kMostWaiting) {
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
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            break;
        }
        const Kind kind = queue_.front();
        lock.unlock();
        if (stream == nullptr && pulse != nullptr) {
            stream = OpenStream(*pulse);
        }
        const bool opened = stream != nullptr;
        if (opened && !WriteSound(*pulse, stream, kind)) {
            // The server went away: this sound rings the bell, the next one connects again.
            pulse->close(stream);
            stream = nullptr;
            RingBellLater(kind);
        }
        lock.lock();
        if (!opened) {
            // No sound server: the X bell does instead, from now on.
            noServer_ = true;
            for (const Kind waiting : queue_) {
                RingBellLater(waiting);
            }
            queue_.clear();
            break;
        }
        queue_.pop_front();
    }
    lock.unlock();
    if (stream != nullptr) {
        pulse->close(stream);
    }
}
