#include "keyboard/compositor_layout.h"

#include "keyboard/xkb_group_layout.h"

std::optional<Layout> CompositorLayout::FromNames(const std::vector<std::string>& names,
                                                  unsigned group) {
    if (names.empty()) {
        return std::nullopt;
    }
    // xkb wraps a group beyond the last layout round to the first.
    const std::string& name = names[group % names.size()];
    if (name.empty()) {
        return std::nullopt;
    }
    // xkeyboard-config names the US layout and its variants "English (US)", "English (US,
    // intl., with dead keys)": the layout files give those names, or their starts.
    return LayoutForDescription(name);
}

Layout CompositorLayout::Active() const {
    if (group_) {
        if (const auto named = FromNames(names_, *group_)) {
            return *named;
        }
    }
    if (!desktopNames_.empty()) {
        if (const auto named = XkbGroupLayout::FromGroup(desktopNames_, desktopActive_)) {
            return *named;
        }
    }
    return guess_.Active();
}

std::string CompositorLayout::Unpictured() const {
    if (group_ && !names_.empty()) {
        const std::string& name = names_[*group_ % names_.size()];
        if (!name.empty()) return FromNames(names_, *group_) ? std::string() : name;
    }
    if (!desktopNames_.empty() && !XkbGroupLayout::FromGroup(desktopNames_, desktopActive_)) {
        return desktopNames_[desktopActive_ % desktopNames_.size()];
    }
    return {};
}

void CompositorLayout::Observe(const KeyPressFacts& key) {
    capsLock_ = key.capsLock;
    guess_.Observe(key);
}
