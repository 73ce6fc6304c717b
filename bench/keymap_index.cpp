#include "keymap_index.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The Cyrillic keysyms 0x6c0 to 0x6df (and 0x6e0 to 0x6ff for capitals) follow KOI8-R order.
constexpr char32_t kKoi8Lower[32] = {
    U'ю', U'а', U'б', U'ц', U'д', U'е', U'ф', U'г', U'х', U'и', U'й', U'к', U'л', U'м', U'н', U'о',
    U'п', U'я', U'р', U'с', U'т', U'у', U'ж', U'в', U'ь', U'ы', U'з', U'ш', U'э', U'щ', U'ч', U'ъ'};

}  // namespace

char32_t KeysymCharacter(unsigned long keysym) {
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) {
        return static_cast<char32_t>(keysym);  // Latin-1 keysyms are their characters
    }
    if (keysym >= 0x1000100 && keysym <= 0x110ffff) {
        return static_cast<char32_t>(keysym & 0xffffff);
    }
    if (keysym >= 0x6c0 && keysym <= 0x6df) {
        return kKoi8Lower[keysym - 0x6c0];
    }
    if (keysym >= 0x6e0 && keysym <= 0x6ff) {
        return kKoi8Lower[keysym - 0x6e0] - 0x20;  // А..Я lie 0x20 below а..я
    }
    switch (keysym) {
        case XK_Cyrillic_io:
            return U'ё';
        case XK_Cyrillic_IO:
            return U'Ё';
        case XK_numerosign:
            return U'№';
        case XK_Return:
            return U'\n';
        case XK_Tab:
            return U'\t';
        default:
            return 0;
    }
}

KeymapIndex::KeymapIndex(Display* display) {
    XkbDescPtr xkb = XkbGetMap(display, XkbAllClientInfoMask, XkbUseCoreKbd);
    if (xkb == nullptr) {
        throw std::runtime_error("no XKB keymap");
    }
    for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
        groupCount_ = std::max(groupCount_, static_cast<int>(XkbKeyNumGroups(xkb, code)));
    }
    for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
        const int own = XkbKeyNumGroups(xkb, code);
        for (int group = 0; own > 0 && group < groupCount_; ++group) {
            // A key with fewer groups than the keymap (the space bar has one) types in the
            // others what its out-of-range rule picks: by default the group number wraps.
            int effective = group % own;
            const unsigned char info = XkbOutOfRangeGroupInfo(XkbKeyGroupInfo(xkb, code));
            if (group >= own && info == XkbClampIntoRange) {
                effective = own - 1;
            } else if (group >= own && info == XkbRedirectIntoRange) {
                effective = std::min(XkbOutOfRangeGroupNumber(XkbKeyGroupInfo(xkb, code)), own - 1);
            }
            // Levels 1 and 2 are plain and Shift for the key types of ordinary keys.
            const int levels =
                std::min(2, static_cast<int>(XkbKeyGroupWidth(xkb, code, effective)));
            for (int level = 0; level < levels; ++level) {
                const char32_t c = KeysymCharacter(XkbKeySymEntry(xkb, code, level, effective));
                if (c != 0) {
                    keys_.emplace(std::make_pair(group, c),
                                  KeyStroke{static_cast<KeyCode>(code), group, level == 1});
                }
            }
        }
    }
    XkbFreeKeyboard(xkb, 0, True);
}

std::optional<KeyStroke> KeymapIndex::Find(char32_t character, int preferredGroup) const {
    if (auto it = keys_.find({preferredGroup, character}); it != keys_.end()) {
        return it->second;
    }
    for (int group = 0; group < groupCount_; ++group) {
        if (auto it = keys_.find({group, character}); it != keys_.end()) {
            return it->second;
        }
    }
    return std::nullopt;
}
