// Types a UTF-8 text into a program's window through XTEST, as a person at the keyboard would,
// and measures how the program answers. Prints one line of name=value pairs.
//
//   key_typist type --window ID --text FILE [--skip N] [--keys N] [--group G] [--pid PID]
//                   [--key-timeout MS] [--deadline S] [--pause MS] [--pointer X,Y] [--last-map]
//     One key at a time: press, wait for the window's pixels to change (X Damage), release,
//     wait until the window is quiet, next key. Prints the key-to-screen latency (median, p99,
//     max) and, given the program's PID, its CPU time per key. With --last-map the last key
//     waits for a new window (a message box) to be mapped instead, and prints that time and
//     the new window's caption (last on the line).
//   key_typist pace --window ID --text FILE --pace MS [--keys N] [--group G] [--click X,Y]
//                   [--caption-timeout S]
//     A key every MS milliseconds without waiting; then, with --click, a click at X,Y, and
//     a wait for the window's caption to change. Prints the time from the first key to the
//     click and the new caption (last on the line).
//   key_typist load --window ID --probe X,Y --sunk R,G,B [--deadline S] [--pointer X,Y]
//     Confirms the open-file dialog that has the focus with Return, presses Shift once the
//     dialog is gone and waits until the pixel at X,Y (a Shift key cap) shows colour R,G,B:
//     the window has taken the file and answers keys again. Prints that time.
//   key_typist open --window ID --key KEYSYM [--deadline S] [--pointer X,Y]
//     Presses the key (F2, say) and waits for a new window to be mapped and then to stop
//     changing for 300 ms. Prints the time to its mapping, to its last change, and its caption.
//
// Points are window coordinates. The pointer stays over the window: with no window manager the
// X server gives the keys to the window under it. KEY_TYPIST_TRACE=1 prints each key's figures
// on stderr.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "key_sender.h"
#include "latency_stats.h"
#include "process_cpu.h"
#include "window_watch.h"

namespace {

using std::chrono::milliseconds;

struct Options {
    std::map<std::string, std::string> values;

    bool Has(const std::string& name) const { return values.count(name) != 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const {
        const auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    long Number(const std::string& name, long fallback) const {
        return Has(name) ? std::strtol(Get(name).c_str(), nullptr, 0) : fallback;
    }
    // "X,Y" into two numbers.
    bool Pair(const std::string& name, int* a, int* b) const {
        return Has(name) && std::sscanf(Get(name).c_str(), "%d,%d", a, b) == 2;
    }
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 2; i < argc; ++i) {
        std::string name = argv[i];
        if (name.rfind("--", 0) != 0) {
            throw std::runtime_error("unexpected argument " + name);
        }
        name.erase(0, 2);
        const bool flag = i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0;
        options.values[name] = flag ? "1" : argv[++i];
    }
    return options;
}

std::u32string ReadUtf8(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int extra = b < 0x80 ? 0 : b < 0xe0 ? 1 : b < 0xf0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < bytes.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3f);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (c != U'\r') {  // a CR LF line break is one Return
            text += c;
        }
    }
    return text;
}

KeyStroke StrokeFor(const KeySender& keys, char32_t c) {
    const auto stroke = keys.Keymap().Find(c, keys.Group());
    if (!stroke) {
        throw std::runtime_error("no key types U+" + std::to_string(static_cast<unsigned>(c)));
    }
    return *stroke;
}

// The text to type: --keys characters from --skip on (all of the rest by default).
std::u32string Slice(const Options& o) {
    const std::u32string text = ReadUtf8(o.Get("text"));
    const auto skip =
        std::min<std::size_t>(static_cast<std::size_t>(o.Number("skip", 0)), text.size());
    const auto keys = static_cast<std::size_t>(o.Number("keys", static_cast<long>(text.size())));
    return text.substr(skip, keys);
}

void PointerToWindow(Display* display, Window window, KeySender& keys, const Options& o) {
    int x = 0;
    int y = 0;
    if (!o.Pair("pointer", &x, &y)) {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        x = attributes.width / 2;
        y = attributes.height / 4;
    }
    keys.MovePointer(x, y);
}

// Before the first key: the pointer over the window, the layout group locked, and the window
// idle (nothing changed on it for 300 ms, or 5 s passed).
void ReadyToType(Display* display, Window window, KeySender& keys, WindowWatch& watch,
                 const Options& o) {
    PointerToWindow(display, window, keys, o);
    keys.LockGroup(static_cast<int>(o.Number("group", 0)));
    watch.Settle(milliseconds(300), Clock::now() + std::chrono::seconds(5));
}

// Gets ready for the next character: its group locked and its Shift down, the window quiet.
void Prepare(KeySender& keys, WindowWatch& watch, const KeyStroke& stroke) {
    if (keys.LockGroup(stroke.group)) {
        watch.Settle(milliseconds(20), Clock::now() + milliseconds(500));
    }
    if (stroke.shift) {
        keys.Press(keys.ShiftKey());
        watch.WaitDamage(Clock::now() + milliseconds(200));
        watch.Settle(milliseconds(1), Clock::now() + milliseconds(200));
    }
    watch.Drain();
}

struct TypeResult {
    std::vector<double> latencies;
    const char* timeout = nullptr;  // why the typing stopped early: "key" or "deadline"
    double mapMs = -1;
    std::string mapName;
    std::vector<double> batchCpuMs;  // the program's CPU per key over each batch of keys
};

// Keys are counted in batches: a burst of time the host takes from this virtual machine lands
// in one batch's figure, and the median of the batches leaves it out.
constexpr std::size_t kBatchKeys = 20;

// One key: press, wait for the window's answer (changed pixels, or with `waitMap` a new
// window), release. The time to the answer, or nothing when none came in time.
std::optional<double> Strike(KeySender& keys, WindowWatch& watch, const KeyStroke& stroke,
                             Clock::duration timeout, bool waitMap, std::string* mapName) {
    const auto start = Clock::now();
    keys.Press(stroke.keycode);
    Clock::time_point seen;
    Window mapped = 0;
    const bool answered = waitMap ? watch.WaitMap(start + timeout, &seen, &mapped)
                                  : watch.WaitDamage(start + timeout, &seen);
    keys.Release(stroke.keycode);
    if (stroke.shift) {
        keys.Release(keys.ShiftKey());
    }
    if (!answered) {
        return std::nullopt;
    }
    if (waitMap) {
        *mapName = WindowName(watch.display(), mapped);
    }
    return Ms(seen - start);
}

TypeResult TypeWaiting(KeySender& keys, WindowWatch& watch, const std::u32string& text,
                       const Options& o) {
    const auto keyTimeout = milliseconds(o.Number("key-timeout", 2000));
    const auto deadline = Clock::now() + std::chrono::seconds(o.Number("deadline", 60));
    const auto pause = milliseconds(o.Number("pause", 0));
    const bool trace = std::getenv("KEY_TYPIST_TRACE") != nullptr;  // a line per key on stderr
    const pid_t pid = static_cast<pid_t>(o.Number("pid", 0));
    TypeResult result;
    double batchStart = pid != 0 ? ProcessCpuMs(pid) : 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const KeyStroke stroke = StrokeFor(keys, text[i]);
        Prepare(keys, watch, stroke);
        const bool waitMap = o.Has("last-map") && i + 1 == text.size();
        const auto latency = Strike(keys, watch, stroke, keyTimeout, waitMap, &result.mapName);
        if (!latency || waitMap) {
            result.timeout = latency ? nullptr : "key";
            result.mapMs = latency.value_or(-1);
            break;
        }
        result.latencies.push_back(*latency);
        const auto released = Clock::now();
        watch.WaitDamage(released + milliseconds(100));  // the key cap rising
        watch.Settle(milliseconds(1), Clock::now() + keyTimeout);
        if (trace) {
            std::fprintf(stderr, "key %zu U+%04x group %d shift %d: %.3f ms, released %.3f ms\n", i,
                         static_cast<unsigned>(text[i]), stroke.group, stroke.shift, *latency,
                         Ms(Clock::now() - released));
        }
        if (Clock::now() > deadline) {
            result.timeout = i + 1 < text.size() ? "deadline" : nullptr;
            break;
        }
        std::this_thread::sleep_for(pause);
        if (pid != 0 && (i + 1) % kBatchKeys == 0) {
            const double now = ProcessCpuMs(pid);
            result.batchCpuMs.push_back((now - batchStart) / kBatchKeys);
            batchStart = now;
        }
    }
    return result;
}

int Type(Display* display, Window window, const Options& o) {
    const std::u32string text = Slice(o);
    KeySender keys(display, window);
    WindowWatch watch(display, window);
    ReadyToType(display, window, keys, watch, o);
    const pid_t pid = static_cast<pid_t>(o.Number("pid", 0));
    const double cpuBefore = pid != 0 ? ProcessCpuMs(pid) : 0;
    const auto started = Clock::now();
    const TypeResult result = TypeWaiting(keys, watch, text, o);
    const double elapsed = Ms(Clock::now() - started);
    const double cpu = pid != 0 ? ProcessCpuMs(pid) - cpuBefore : 0;
    const LatencyStats stats = Summarize(result.latencies);
    const auto typed = result.latencies.size() + (result.mapMs >= 0 ? 1 : 0);
    std::printf(
        "status=%s reason=%s keys=%zu elapsed_ms=%.0f median_ms=%.3f p99_ms=%.3f max_ms=%.3f "
        "cpu_ms_per_key=%.4f cpu_batch_median_ms=%.4f map_ms=%.1f map_name=%s\n",
        result.timeout != nullptr ? "timeout" : "ok",
        result.timeout != nullptr ? result.timeout : "-", typed, elapsed, stats.median, stats.p99,
        stats.max, typed > 0 && pid != 0 ? cpu / static_cast<double>(typed) : -1.0,
        result.batchCpuMs.empty() ? -1.0 : Summarize(result.batchCpuMs).median, result.mapMs,
        result.mapName.c_str());
    return 0;
}

int Pace(Display* display, Window window, const Options& o) {
    const std::u32string text = Slice(o);
    KeySender keys(display, window);
    WindowWatch watch(display, window);
    ReadyToType(display, window, keys, watch, o);
    const auto pace = std::chrono::microseconds(static_cast<long>(o.Number("pace", 3) * 1000));
    const auto first = Clock::now() + milliseconds(1);
    double lateMs = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const KeyStroke stroke = StrokeFor(keys, text[i]);
        const auto slot = first + pace * static_cast<long>(i);
        std::this_thread::sleep_until(slot);
        lateMs = std::max(lateMs, Ms(Clock::now() - slot));
        keys.LockGroup(stroke.group);
        if (stroke.shift) {
            keys.Press(keys.ShiftKey());
        }
        keys.Press(stroke.keycode);
        keys.Release(stroke.keycode);
        if (stroke.shift) {
            keys.Release(keys.ShiftKey());
        }
    }
    double clickMs = -1;
    int x = 0;
    int y = 0;
    std::string caption;
    bool captioned = false;
    if (o.Pair("click", &x, &y)) {
        std::this_thread::sleep_until(first + pace * static_cast<long>(text.size()));
        clickMs = Ms(Clock::now() - first);
        keys.Click(x, y);
        const auto wait = std::chrono::seconds(o.Number("caption-timeout", 60));
        captioned = watch.WaitCaption(Clock::now() + wait, &caption);
    }
    std::printf("status=%s keys=%zu click_ms=%.1f late_ms=%.1f caption=%s\n",
                captioned || clickMs < 0 ? "ok" : "timeout", text.size(), clickMs, lateMs,
                caption.c_str());
    return 0;
}

// The colour of one pixel of the window, as "R,G,B".
std::string PixelAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return "?";
    }
    const unsigned long p = XGetPixel(image, 0, 0);
    auto channel = [p](unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<int>((p >> shift) & mask);
    };
    const std::string rgb = std::to_string(channel(image->red_mask)) + "," +
                            std::to_string(channel(image->green_mask)) + "," +
                            std::to_string(channel(image->blue_mask));
    XDestroyImage(image);
    return rgb;
}

// Waits, pixel change by pixel change, until the pixel at x,y is (or is no longer) `colour`.
bool WaitPixel(Display* display, Window window, WindowWatch& watch, int x, int y,
               const std::string& colour, bool wanted, Clock::time_point deadline) {
    while ((PixelAt(display, window, x, y) == colour) != wanted) {
        if (!watch.WaitDamage(deadline)) {
            return false;
        }
    }
    return true;
}

int Load(Display* display, Window window, const Options& o) {
    int x = 0;
    int y = 0;
    if (!o.Pair("probe", &x, &y) || !o.Has("sunk")) {
        throw std::runtime_error("load needs --probe X,Y and --sunk R,G,B");
    }
    const std::string sunk = o.Get("sunk");
    // The dialog and whatever pops up over it (the file name completer, which holds the
    // keyboard while it shows): a key reaches the main window once all of them are gone.
    std::set<Window> dialogs = MappedWindowsBesides(display, window);
    if (dialogs.empty()) {
        throw std::runtime_error("no dialog is open");
    }
    KeySender keys(display, window);
    WindowWatch watch(display, window);
    const auto deadline = Clock::now() + std::chrono::seconds(o.Number("deadline", 30));
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    watch.Drain();
    const auto start = Clock::now();
    keys.Press(enter);
    keys.Release(enter);
    const bool closed = watch.WaitUnmap(dialogs, deadline);
    const double closedMs = Ms(Clock::now() - start);
    PointerToWindow(display, window, keys, o);
    keys.Press(keys.ShiftKey());
    const bool answered = closed && WaitPixel(display, window, watch, x, y, sunk, true, deadline);
    const double loadMs = Ms(Clock::now() - start);
    keys.Release(keys.ShiftKey());
    if (answered) {
        WaitPixel(display, window, watch, x, y, sunk, false,
                  Clock::now() + std::chrono::seconds(2));
        watch.Settle(milliseconds(50), Clock::now() + std::chrono::seconds(2));
    }
    std::printf("status=%s load_ms=%.1f dialog_closed_ms=%.1f\n", answered ? "ok" : "timeout",
                loadMs, closedMs);
    return 0;
}

int Open(Display* display, Window window, const Options& o) {
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(o.Get("key").c_str()));
    if (key == 0) {
        throw std::runtime_error("no key " + o.Get("key"));
    }
    KeySender keys(display, window);
    const auto deadline = Clock::now() + std::chrono::seconds(o.Number("deadline", 30));
    Clock::time_point start;
    Clock::time_point mappedAt;
    Window opened = 0;
    {
        WindowWatch watch(display, window);
        PointerToWindow(display, window, keys, o);
        watch.Settle(milliseconds(300), Clock::now() + std::chrono::seconds(5));
        start = Clock::now();
        keys.Press(key);
        keys.Release(key);
        if (!watch.WaitMap(deadline, &mappedAt, &opened)) {
            std::printf("status=timeout\n");
            return 0;
        }
    }
    // Its pages and charts are drawn after the mapping: the last change before a quiet spell.
    WindowWatch watch(display, opened);
    Clock::time_point last = Clock::now();
    Clock::time_point seen;
    while (watch.WaitDamage(std::min(deadline, Clock::now() + milliseconds(300)), &seen)) {
        last = seen;
    }
    std::printf("status=ok map_ms=%.1f painted_ms=%.1f name=%s\n", Ms(mappedAt - start),
                Ms(last - start), WindowName(display, opened).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s type|pace|load|open --window ID ... (see the source)\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    int code = 2;
    try {
        const Options options = Parse(argc, argv);
        const auto window =
            static_cast<Window>(std::strtoul(options.Get("window").c_str(), nullptr, 0));
        const std::string mode = argv[1];
        if (window == 0) {
            throw std::runtime_error("--window is missing");
        }
        code = mode == "type"   ? Type(display, window, options)
               : mode == "pace" ? Pace(display, window, options)
               : mode == "load" ? Load(display, window, options)
               : mode == "open" ? Open(display, window, options)
                                : throw std::runtime_error("unknown mode " + mode);
    } catch (const std::exception& e) {
        std::printf("status=error message=\"%s\"\n", e.what());
        code = 1;
    }
    XCloseDisplay(display);
    return code;
}
