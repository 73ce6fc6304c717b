// A keyboard of the test's own on a wlroots compositor (sway), through the virtual keyboard
// protocol: its keymap holds the us and ru layouts at first, and it reads commands from stdin,
// one a line, until stdin ends. The compositor leaves the modifiers to such a keyboard: a Shift or
// Ctrl held is told with the key.
//   group N     makes layout N (0 us, 1 ru) the active one, as a desktop's switcher does
//   keymap L    sends a keymap of the layouts L ("ru,us"), as a desktop's settings do
//   unnamed L   the same, the layouts' names left out of it
//   key CODE    presses and releases the key of evdev code CODE
//   down CODE, up CODE
//   sync        waits until the compositor has handled every request before, then prints "ok"
//   usage: virtual_keyboard
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The protocol's two interfaces, written out here: no header of them ships with Debian's
// wayland packages. Requests only; neither interface has events.
extern const wl_interface virtual_keyboard_interface;
const wl_interface* create_types[] = {&wl_seat_interface, &virtual_keyboard_interface};
const wl_message manager_requests[] = {{"create_virtual_keyboard", "on", create_types}};
const wl_interface manager_interface = {
    "zwp_virtual_keyboard_manager_v1", 1, 1, manager_requests, 0, nullptr};
const wl_interface* no_types[] = {nullptr, nullptr, nullptr, nullptr};
const wl_message keyboard_requests[] = {
    {"keymap", "uhu", no_types},
    {"key", "uuu", no_types},
    {"modifiers", "uuuu", no_types},
    {"destroy", "", no_types},
};
const wl_interface virtual_keyboard_interface = {"zwp_virtual_keyboard_v1", 1, 4,
                                                 keyboard_requests,         0, nullptr};
enum : std::uint32_t { kKeymap = 0, kKey = 1, kModifiers = 2, kDestroy = 3 };

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, "wl_seat") == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, manager_interface.name) == 0) {
        globals->manager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &manager_interface, 1));
    }
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener registry_listener = {Global, GlobalRemove};

constexpr std::uint32_t kLeftShift = 42, kRightShift = 54, kLeftCtrl = 29, kRightCtrl = 97;
std::uint32_t shiftMask = 0, controlMask = 0;

// Leaves out the lines of a keymap's text that name its layouts (name[Group1]="...").
std::string WithoutNames(std::string text) {
    for (auto at = text.find("name[Group"); at != std::string::npos;
         at = text.find("name[Group", at)) {
        const auto lineStart = text.rfind('\n', at) + 1;
        text.erase(lineStart, text.find('\n', at) + 1 - lineStart);
        at = lineStart;
    }
    return text;
}

// The keymap of `layouts` ("us,ru") as text in a shared memory file, its layouts named or not;
// -1 when it cannot be made.
int KeymapFile(const std::string& layouts, bool named, std::uint32_t& size) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names = {"evdev", "pc105", layouts.c_str(), "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap != nullptr) {
        shiftMask = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
        controlMask = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CTRL);
    }
    char* text =
        keymap != nullptr ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    int fd = -1;
    if (text != nullptr) {
        const std::string written = named ? std::string(text) : WithoutNames(text);
        size = static_cast<std::uint32_t>(written.size() + 1);
        fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd >= 0 && write(fd, written.c_str(), size) != static_cast<ssize_t>(size)) {
            close(fd);
            fd = -1;
        }
    }
    std::free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return fd;
}

std::uint32_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.manager == nullptr) {
        std::fprintf(stderr, "the compositor has no seat or no virtual keyboards\n");
        return 1;
    }
    auto* keyboard = wl_proxy_marshal_constructor(globals.manager, 0, &virtual_keyboard_interface,
                                                  globals.seat, nullptr);
    const auto sendKeymap = [&](const std::string& layouts, bool named = true) {
        std::uint32_t size = 0;
        const int fd = KeymapFile(layouts, named, size);
        if (fd < 0) {
            std::fprintf(stderr, "no keymap of %s\n", layouts.c_str());
            return false;
        }
        wl_proxy_marshal(keyboard, kKeymap, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
        close(fd);
        return true;
    };
    if (!sendKeymap("us,ru")) {
        return 1;
    }
    wl_display_roundtrip(display);

    std::uint32_t group = 0;
    std::uint32_t held = 0;  // the modifiers held down
    const auto modifierOf = [](std::uint32_t key) {
        return key == kLeftShift || key == kRightShift ? shiftMask
               : key == kLeftCtrl || key == kRightCtrl ? controlMask
                                                       : 0u;
    };
    const auto tellModifiers = [&] { wl_proxy_marshal(keyboard, kModifiers, held, 0u, 0u, group); };
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "keymap" || command == "unnamed") {
            std::string layouts;
            words >> layouts;
            sendKeymap(layouts, command == "keymap");
        }
        std::uint32_t value = 0;
        words >> value;
        if (command == "group") {
            group = value;
            tellModifiers();
        } else if (command == "key" || command == "down") {
            wl_proxy_marshal(keyboard, kKey, Now(), value, WL_KEYBOARD_KEY_STATE_PRESSED);
            if (modifierOf(value) != 0) {
                held |= modifierOf(value);
                tellModifiers();
            }
        }
        if (command == "key" || command == "up") {
            wl_proxy_marshal(keyboard, kKey, Now(), value, WL_KEYBOARD_KEY_STATE_RELEASED);
            if (modifierOf(value) != 0) {
                held &= ~modifierOf(value);
                tellModifiers();
            }
        }
        wl_display_roundtrip(display);
        if (command == "sync") {
            std::printf("ok\n");
            std::fflush(stdout);
        }
    }
    wl_proxy_marshal(keyboard, kDestroy);
    wl_proxy_destroy(keyboard);
    wl_display_disconnect(display);
    return 0;
}
