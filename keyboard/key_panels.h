#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The 58 key panels of the pictured keyboard, in the order the window declares them.
enum class KeyPanel {
    keyopostrof,
    key3,
    key2,
    key1,
    key5,
    key8,
    key4,
    key0,
    key9,
    key7,
    key6,
    keybackspase,
    keyplus,
    keymin,
    Panel15,
    keyq,
    keyw,
    keye,
    keyr,
    keyt,
    keyy,
    keyu,
    keyi,
    keyo,
    keyp,
    keyls,
    keyrs,
    keycaps,
    keya,
    keys,
    keyd,
    keyf,
    keyg,
    keyh,
    keyj,
    keyk,
    keyl,
    keytz,
    keykv,
    keyln,
    keyenter,
    keylsh,
    keyz,
    keyx,
    keyc,
    keyv,
    keyb,
    keyn,
    keytchk,
    keyzpt,
    keym,
    keyrsh,
    keyrn,
    keylcntrl,
    keylalt,
    keyprb,
    keyralt,
    keyrcntrl,
};
inline constexpr std::size_t kKeyPanelCount = 58;

// A legend on a key cap, placed relative to the cap's top-left corner; each layout draws its own.
struct KeyLegend {
    std::string name;
    std::string text;  // UTF-8
    int x;
    int y;
    bool red;       // Russian legends are red, the others black
    int pixelSize;  // character height
    bool bold;
};

struct KeyRect {
    int x;
    int y;
    int width;
    int height;
};

struct KeyPanelInfo {
    const char* name;
    KeyRect rect;      // in the main window's client area
    const char* hint;  // UTF-8 tooltip of the home keys; nullptr elsewhere
};

const std::array<KeyPanelInfo, kKeyPanelCount>& KeyPanels();
inline const KeyPanelInfo& InfoOf(KeyPanel panel) {
    return KeyPanels()[static_cast<std::size_t>(panel)];
}
// The panel of this name ("keyq"); nothing for a name no panel has.
std::optional<KeyPanel> PanelNamed(std::string_view name);

// Every cap has a single border, a 6-pixel bevel right inside it, then a 1-pixel gap (the
// border width) before its face.
inline constexpr int kKeyBevelWidth = 6;
inline constexpr int kKeyBorderWidth = 1;
