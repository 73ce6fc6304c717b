/*
 * Turns key, pointer and click requests into XTEST events on one X connection. The constructor
 * saves the repeat setting and locked group that the destructor puts back, and group_ follows each
 * switch made through LockGroup.
 */
#include "key_sender.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

KeySender::KeySender(Display* display, Window window)
    : display_(display),
      window_(window),
      keymap_(display),
      shift_(XKeysymToKeycode(display, XK_Shift_L)) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    // Checked before the keyboard is changed, since a constructor that throws runs no destructor
    // to restore it.
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        throw std::runtime_error("the X server has no XTEST extension");
    }
    XKeyboardState keyboard;
    XGetKeyboardControl(display_, &keyboard);
    repeatWasOn_ = keyboard.global_auto_repeat == AutoRepeatModeOn;
    XAutoRepeatOff(display_);
    XkbStateRec state;
    XkbGetState(display_, XkbUseCoreKbd, &state);
    group_ = state.locked_group;
    groupAtStart_ = group_;
    XSync(display_, False);
}

KeySender::~KeySender() {
    LockGroup(groupAtStart_);
    if (repeatWasOn_) {
        XAutoRepeatOn(display_);
    }
    XSync(display_, False);
}

// Compares with the cached group_, read from the server only at construction, so asking for the
// current group sends no request.
bool KeySender::LockGroup(int group) {
    if (group == group_) {
        return false;
    }
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(group));
    XSync(display_, False);
    group_ = group;
    return true;
}

// Flushing sends the event at once without waiting for a server round trip, as XSync would.
void KeySender::Press(KeyCode code) {
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XFlush(display_);
}

void KeySender::Release(KeyCode code) {
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
}

void KeySender::MovePointer(int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTEST motion takes root coordinates: with the window's origin at 100,50, point 10,20 becomes
    // 110,70.
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XSync(display_, False);
}

void KeySender::Click(int x, int y) {
    MovePointer(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}
