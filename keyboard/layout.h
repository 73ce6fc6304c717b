#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/key_panels.h"

// One of the layouts of data/layouts/, by its place in their list: the Russian one first (the
// default where nothing says which is active), then the US one, then the others by their ids.
struct Layout {
    std::uint8_t index = 0;
    friend bool operator==(Layout, Layout) = default;
};

// The finger that strikes a key in standard touch typing, from the left little finger to the
// right little finger, the thumbs in between.
enum class Finger {
    kLeftLittle,
    kLeftRing,
    kLeftMiddle,
    kLeftIndex,
    kThumb,
    kRightIndex,
    kRightMiddle,
    kRightRing,
    kRightLittle,
};
inline constexpr std::size_t kFingerCount = 9;

// What one key does in a layout.
struct LayoutKey {
    Finger finger = Finger::kThumb;
    unsigned char plain = 0;    // Windows-1251; 0 for a key that types nothing
    unsigned char shifted = 0;  // 0 where Shift adds nothing
    bool leftShift = false;     // the Shift keys a touch typist takes with it
    bool rightShift = false;
    bool home = false;  // its characters rest in the home colour
};

// A layout as its data file holds it (the format data/layouts/ru.layout describes at its top).
struct LayoutData {
    std::string id;
    std::vector<std::string> xkb;  // "ru", "us(dvorak)"
    // How the desktop describes it, or the start of that: "Russian", "English (US".
    std::vector<std::string> descriptions;
    std::string title;  // UTF-8, each below too
    std::string hint;
    std::string cause;
    std::string words;
    std::array<LayoutKey, kKeyPanelCount> keys{};
    std::array<std::vector<KeyLegend>, kKeyPanelCount> legends{};

    const LayoutKey& Key(KeyPanel panel) const { return keys[static_cast<std::size_t>(panel)]; }
};

// The layouts of data/layouts/ the build embedded; a file that does not read is left out (a
// test reads every one).
int LayoutCount();
Layout LayoutAt(int index);
const LayoutData& DataOf(Layout layout);
// The layout a data file or the run history names by its id ("ru", "us"); nothing for one the
// program has no file for.
std::optional<Layout> LayoutById(std::string_view id);
// The layout of an XKB name, "us(dvorak)" or "ru": the file that names it so, else the file of
// its layout without the variant ("us(intl)" types as "us"); nothing where none stands for it.
std::optional<Layout> LayoutForXkb(std::string_view name);
// The layout of a desktop's description ("English (US, intl., with dead keys)"): the file with
// the longest description that starts it; nothing where none does.
std::optional<Layout> LayoutForDescription(std::string_view description);
