// The Wayland module: a seat of the program's own on Qt's Wayland connection. Loaded only on a
// Wayland desktop, so that X11 starts never map QtWaylandClient and libwayland.
#include "qt/wayland_platform.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <QGuiApplication>
#include <QtWaylandClient/QWaylandClientExtension>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// wl_seat 5 has the release request, and its keyboard every event listened to here.
constexpr int kSeatVersion = 5;

// A wl_seat of our own, bound from Qt's registry on Qt's event queue, so that its events come
// in the main thread, in order with Qt's own. Only its keyboard is asked for.
class SeatKeyboard : public QWaylandClientExtension {
  public:
    SeatKeyboard(std::function<void(std::vector<std::string>)> keymap,
                 std::function<void(unsigned)> group)
        : QWaylandClientExtension(kSeatVersion),
          keymap_(std::move(keymap)),
          group_(std::move(group)),
          context_(xkb_context_new(static_cast<xkb_context_flags>(
              XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES))) {}

    ~SeatKeyboard() override {
        ReleaseKeyboard();
        if (seat_ != nullptr) {
            if (wl_seat_get_version(seat_) >= WL_SEAT_RELEASE_SINCE_VERSION) {
                wl_seat_release(seat_);
            } else {
                wl_seat_destroy(seat_);
            }
        }
        xkb_context_unref(context_);
    }

    const wl_interface* extensionInterface() const override { return &wl_seat_interface; }

    void bind(wl_registry* registry, int id, int version) override {
        if (seat_ != nullptr) {
            return;  // a second seat: the first one's keyboard is the one typed on
        }
        const int bound = std::min(version, kSeatVersion);
        setVersion(bound);
        seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, static_cast<std::uint32_t>(id),
                                                       &wl_seat_interface,
                                                       static_cast<std::uint32_t>(bound)));
        wl_seat_add_listener(seat_, &kSeatListener, this);
    }

  private:
    static SeatKeyboard* Self(void* data) { return static_cast<SeatKeyboard*>(data); }

    void Capabilities(std::uint32_t capabilities) {
        const bool keyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
        if (keyboard && keyboard_ == nullptr) {
            keyboard_ = wl_seat_get_keyboard(seat_);
            wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
        } else if (!keyboard) {
            ReleaseKeyboard();
        }
    }

    void ReleaseKeyboard() {
        if (keyboard_ != nullptr) {
            if (wl_keyboard_get_version(keyboard_) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
                wl_keyboard_release(keyboard_);
            } else {
                wl_keyboard_destroy(keyboard_);
            }
            keyboard_ = nullptr;
        }
        lastGroup_.reset();
    }

    // The keymap in the compositor's shared memory: its layouts' names.
    void Keymap(std::uint32_t format, int fd, std::uint32_t size) {
        std::vector<std::string> names;
        void* map = format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && context_ != nullptr
                        ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0)
                        : MAP_FAILED;
        close(fd);
        if (map != MAP_FAILED) {
            const auto* text = static_cast<const char*>(map);
            xkb_keymap* keymap =
                xkb_keymap_new_from_buffer(context_, text, strnlen(text, size),
                                           XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
            munmap(map, size);
            if (keymap != nullptr) {
                for (xkb_layout_index_t i = 0; i < xkb_keymap_num_layouts(keymap); ++i) {
                    const char* name = xkb_keymap_layout_get_name(keymap, i);
                    names.emplace_back(name != nullptr ? name : "");
                }
                xkb_keymap_unref(keymap);
            }
        }
        keymap_(std::move(names));
    }

    // Sent at every change of a modifier too: only a new group is told.
    void Modifiers(std::uint32_t group) {
        if (lastGroup_ != group) {
            lastGroup_ = group;
            group_(group);
        }
    }

    // Defined below the class: their functions call members of a complete type.
    static const wl_seat_listener kSeatListener;
    static const wl_keyboard_listener kKeyboardListener;

    std::function<void(std::vector<std::string>)> keymap_;
    std::function<void(unsigned)> group_;
    xkb_context* context_;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    std::optional<std::uint32_t> lastGroup_;
};

const wl_seat_listener SeatKeyboard::kSeatListener = {
    .capabilities = [](void* data, wl_seat*,
                       std::uint32_t capabilities) { Self(data)->Capabilities(capabilities); },
    .name = [](void*, wl_seat*, const char*) {},
};
const wl_keyboard_listener SeatKeyboard::kKeyboardListener = {
    .keymap = [](void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd,
                 std::uint32_t size) { Self(data)->Keymap(format, fd, size); },
    .enter = [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {},
    .leave = [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {},
    .key = [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
    .modifiers = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                    std::uint32_t, std::uint32_t group) { Self(data)->Modifiers(group); },
    .repeat_info = [](void*, wl_keyboard*, std::int32_t, std::int32_t) {},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) QObject* tappalundo_watch_wayland_keyboard(
    std::function<void(std::vector<std::string>)>* keymap, std::function<void(unsigned)>* group) {
    return new SeatKeyboard(std::move(*keymap), std::move(*group));
}
