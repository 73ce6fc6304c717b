#include "qt/layout_reader.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>

#include "keyboard/compositor_layout.h"
#include "keyboard/xkb_group_layout.h"
#include "qt/kde_layouts.h"
#include "qt/wayland_platform.h"
#include "qt/x11_platform.h"

LayoutReader::LayoutReader() {
    if (!XkbGroupsReadable()) {
        WatchWayland();
        return;
    }
    auto xkb = std::make_unique<XkbGroupLayout>(XkbLayoutNames);
    xkb_ = xkb.get();
    layout_ = std::move(xkb);
    WatchX11();
}

void LayoutReader::WatchX11() {
    // Qt on X11 sends no keyboard-layout change: the server's own notifications say when the
    // layout list may be another one, and the group at every switch. Asked for once the event
    // loop runs, off the start-up; the group active then is read at once.
    QTimer::singleShot(0, this, [this] {
        watch_ = WatchXkbLayouts(
            [this] {
                xkb_->NamesChanged();
                if (const auto group = XkbActiveGroup()) {
                    xkb_->GroupIs(*group);  // the same group may name another layout now
                }
                Changed();
            },
            [this](unsigned group) {
                xkb_->GroupIs(group);
                Changed();
            });
        if (watch_) {
            QCoreApplication::instance()->installNativeEventFilter(watch_.get());
        }
        if (const auto group = XkbActiveGroup()) {
            xkb_->GroupIs(*group);
            Changed();
        }
    });
}

void LayoutReader::WatchWayland() {
    auto compositor = std::make_unique<CompositorLayout>();
    compositor_ = compositor.get();
    layout_ = std::move(compositor);
    seat_ = WatchWaylandKeyboard(
        [this](std::vector<std::string> names) {
            compositor_->KeymapIs(std::move(names));
            Changed();
        },
        [this](unsigned group) {
            compositor_->GroupIs(group);
            Changed();
        });
    if (seat_) {
        // Where the keymap names no layout, Plasma's own service may.
        kde_ = KdeLayouts::Watch([this](std::vector<std::string> names, unsigned active) {
            compositor_->DesktopSays(std::move(names), active);
            Changed();
        });
    }
}

LayoutReader::~LayoutReader() {
    if (watch_) {
        QCoreApplication::instance()->removeNativeEventFilter(watch_.get());
    }
}

void LayoutReader::Changed() {
    if (changed_) {
        changed_();
    }
}

void LayoutReader::NamesMayHaveChanged() {
    if (xkb_ != nullptr) {
        xkb_->NamesChanged();
    }
}
