/*
 * Tells which Windows-1251 characters can be typed and rewrites text so that common typographic
 * ones become typeable. WithStandIns asks StandIn about each byte, while HasKey searches the
 * layouts on its own.
 */
#include "keyboard/stand_ins.h"

#include "keyboard/char_map.h"

bool HasKey(unsigned char c) {
    if (c < 0x80) return true;
    // Searches all the layouts, not just the active one.
    for (int i = 0; i < LayoutCount(); ++i) {
        if (KeyFor(LayoutAt(i), c)) return true;
    }
    return false;
}

// The results view string literals, so they stay valid for good.
std::string_view StandIn(unsigned char c) {
    switch (c) {
        case 0xAB:  // «
        case 0xBB:  // »
        case 0x84:  // „
        case 0x93:  // “
        case 0x94:  // ”
            return "\"";
        case 0x91:  // ‘
        case 0x92:  // ’
        case 0x82:  // ‚
        case 0x8B:  // ‹
        case 0x9B:  // ›
            return "'";
        case 0x97:  // —
        case 0x96:  // –
            return "-";
        case 0x85:  // …
            return "...";
        case 0xA0:  // no-break space
            return " ";
        default:
            return {};
    }
}

std::string WithStandIns(std::string_view text) {
    constexpr unsigned char kSoftHyphen = 0xAD;
    std::string out;
    // A first guess at the size: an ellipsis adds two bytes, and the string then grows as needed.
    out.reserve(text.size());
    for (const char c : text) {
        // A soft hyphen only says where a word may break: nothing to type, nothing to see.
        if (static_cast<unsigned char>(c) == kSoftHyphen) continue;
        const std::string_view standIn = StandIn(static_cast<unsigned char>(c));
        if (standIn.empty()) {
            out.push_back(c);
        } else {
            out.append(standIn);
        }
    }
    return out;
}
