/*
 * Keeps the active layout in step with the XKB group that a key event or GroupIs() reports. The
 * name list is fetched on first need and cached; while it is empty, or when a key carries no
 * group, the guess decides the layout for that key.
 */
#include "keyboard/xkb_group_layout.h"

const std::vector<std::string>& XkbGroupLayout::Names() {
    if (!names_) {
        names_ = readNames_();
    }
    return *names_;
}

std::optional<Layout> XkbGroupLayout::FromGroup(const std::vector<std::string>& names,
                                                unsigned group) {
    if (names.empty()) {
        return std::nullopt;
    }
    // Group numbers wrap round the list: with two names, group 2 takes index 0.
    return LayoutForXkb(names[group % names.size()]);
}

void XkbGroupLayout::GroupIs(unsigned group) {
    if (!Names().empty() && group >= Names().size()) {
        NamesChanged();  // a group the list does not know: the keymap has changed
    }
    if (!Names().empty()) {
        if (const auto layout = FromGroup(Names(), group)) {
            active_ = *layout;
            unpictured_.clear();
        } else {
            unpictured_ = Names()[group % Names().size()];
        }
    }
}

void XkbGroupLayout::Observe(const KeyPressFacts& key) {
    capsLock_ = key.capsLock;
    // The guess is fed even when the group decides, so it has seen the earlier keys once it is
    // needed.
    guess_.Observe(key);
    if (key.xkbGroup) {
        GroupIs(*key.xkbGroup);
        if (!Names().empty()) {
            return;
        }
    }
    active_ = guess_.Active();
    unpictured_.clear();
}
