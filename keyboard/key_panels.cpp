/*
 * Holds the name, place and tooltip of each cap in one constant table, read by panel number or
 * searched by name. Both ways depend on the table's order being that of the enum, because an index
 * is cast straight to a panel and back.
 */
#include "keyboard/key_panels.h"

#include "text/ui_text.h"

namespace {

// These constants keep the source text as written; being fixed at compile time they cannot follow
// the user's language, so a translation can only happen where they are used.
constexpr const char* kLeftHand = TR_NOOP("KeyPanels", "Сюда ставить левую руку");
constexpr const char* kRightHand = TR_NOOP("KeyPanels", "Сюда ставить правую руку");

}  // namespace

const std::array<KeyPanelInfo, kKeyPanelCount>& KeyPanels() {
    // An entry's position is its KeyPanel value, so both lists change together, along with
    // kKeyPanelCount. A missing entry would still compile and leave a null name at the end.
    // Ordinary caps are 49 pixels wide but 48 apart, so neighbours share a border column: key1
    // covers 48 to 96 and key2 starts at 96. Rows work alike, and Enter's height of 97 is two
    // rows, 48 + 49.
    static const std::array<KeyPanelInfo, kKeyPanelCount> kKeyPanels = {{
        {"keyopostrof", {0, 208, 49, 49}, nullptr}, {"key3", {144, 208, 49, 49}, nullptr},
        {"key2", {96, 208, 49, 49}, nullptr},       {"key1", {48, 208, 49, 49}, nullptr},
        {"key5", {240, 208, 49, 49}, nullptr},      {"key8", {384, 208, 49, 49}, nullptr},
        {"key4", {192, 208, 49, 49}, nullptr},      {"key0", {480, 208, 49, 49}, nullptr},
        {"key9", {432, 208, 49, 49}, nullptr},      {"key7", {336, 208, 49, 49}, nullptr},
        {"key6", {288, 208, 49, 49}, nullptr},      {"keybackspase", {624, 208, 105, 49}, nullptr},
        {"keyplus", {576, 208, 49, 49}, nullptr},   {"keymin", {528, 208, 49, 49}, nullptr},
        {"Panel15", {0, 256, 73, 49}, nullptr},     {"keyq", {72, 256, 49, 49}, nullptr},
        {"keyw", {120, 256, 49, 49}, nullptr},      {"keye", {168, 256, 49, 49}, nullptr},
        {"keyr", {216, 256, 49, 49}, nullptr},      {"keyt", {264, 256, 49, 49}, nullptr},
        {"keyy", {312, 256, 49, 49}, nullptr},      {"keyu", {360, 256, 49, 49}, nullptr},
        {"keyi", {408, 256, 49, 49}, nullptr},      {"keyo", {456, 256, 49, 49}, nullptr},
        {"keyp", {504, 256, 49, 49}, nullptr},      {"keyls", {552, 256, 49, 49}, nullptr},
        {"keyrs", {600, 256, 49, 49}, nullptr},     {"keycaps", {0, 304, 97, 49}, nullptr},
        {"keya", {96, 304, 49, 49}, kLeftHand},     {"keys", {144, 304, 49, 49}, kLeftHand},
        {"keyd", {192, 304, 49, 49}, kLeftHand},    {"keyf", {240, 304, 49, 49}, kLeftHand},
        {"keyg", {288, 304, 49, 49}, nullptr},      {"keyh", {336, 304, 49, 49}, nullptr},
        {"keyj", {384, 304, 49, 49}, kRightHand},   {"keyk", {432, 304, 49, 49}, kRightHand},
        {"keyl", {480, 304, 49, 49}, kRightHand},   {"keytz", {528, 304, 49, 49}, kRightHand},
        {"keykv", {576, 304, 49, 49}, nullptr},     {"keyln", {624, 304, 49, 49}, nullptr},
        {"keyenter", {648, 256, 81, 97}, nullptr},  {"keylsh", {0, 352, 121, 49}, nullptr},
        {"keyz", {120, 352, 49, 49}, nullptr},      {"keyx", {168, 352, 49, 49}, nullptr},
        {"keyc", {216, 352, 49, 49}, nullptr},      {"keyv", {264, 352, 49, 49}, nullptr},
        {"keyb", {312, 352, 49, 49}, nullptr},      {"keyn", {360, 352, 49, 49}, nullptr},
        {"keytchk", {504, 352, 49, 49}, nullptr},   {"keyzpt", {456, 352, 49, 49}, nullptr},
        {"keym", {408, 352, 49, 49}, nullptr},      {"keyrsh", {600, 352, 129, 49}, nullptr},
        {"keyrn", {552, 352, 49, 49}, nullptr},     {"keylcntrl", {0, 400, 81, 49}, nullptr},
        {"keylalt", {80, 400, 73, 49}, nullptr},    {"keyprb", {152, 400, 425, 49}, nullptr},
        {"keyralt", {576, 400, 73, 49}, nullptr},   {"keyrcntrl", {648, 400, 81, 49}, nullptr},
    }};
    return kKeyPanels;
}

// A linear search comparing whole names, case included; "keyq" is found at index 15 and becomes
// KeyPanel::keyq.
std::optional<KeyPanel> PanelNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        if (name == KeyPanels()[i].name) return static_cast<KeyPanel>(i);
    }
    return std::nullopt;
}
