/*
 * Translates between X keycodes, virtual-key codes and the panels of the pictured keyboard. An X
 * keycode becomes a virtual-key code first, and that code then gives the panels to sink; a panel
 * can also be turned back into its code. Both panel lookups read the same table of single keys, so
 * an entry there serves both directions. Shift, Ctrl and Alt are handled in switches, because one
 * code stands for two panels.
 */
#include "keyboard/virtual_keys.h"

namespace {

// One key with one panel. Letters and digits use their ASCII code, capital for letters, as the
// virtual-key code.
struct CodePanel {
    std::uint16_t code;
    KeyPanel panel;
};

// Single panels; the modifier pairs are handled apart.
constexpr CodePanel kSingles[] = {
    {vk::kBack, KeyPanel::keybackspase},
    {vk::kReturn, KeyPanel::keyenter},
    {vk::kCapital, KeyPanel::keycaps},
    {vk::kSpace, KeyPanel::keyprb},
    {'0', KeyPanel::key0},
    {'1', KeyPanel::key1},
    {'2', KeyPanel::key2},
    {'3', KeyPanel::key3},
    {'4', KeyPanel::key4},
    {'5', KeyPanel::key5},
    {'6', KeyPanel::key6},
    {'7', KeyPanel::key7},
    {'8', KeyPanel::key8},
    {'9', KeyPanel::key9},
    {'A', KeyPanel::keya},
    {'B', KeyPanel::keyb},
    {'C', KeyPanel::keyc},
    {'D', KeyPanel::keyd},
    {'E', KeyPanel::keye},
    {'F', KeyPanel::keyf},
    {'G', KeyPanel::keyg},
    {'H', KeyPanel::keyh},
    {'I', KeyPanel::keyi},
    {'J', KeyPanel::keyj},
    {'K', KeyPanel::keyk},
    {'L', KeyPanel::keyl},
    {'M', KeyPanel::keym},
    {'N', KeyPanel::keyn},
    {'O', KeyPanel::keyo},
    {'P', KeyPanel::keyp},
    {'Q', KeyPanel::keyq},
    {'R', KeyPanel::keyr},
    {'S', KeyPanel::keys},
    {'T', KeyPanel::keyt},
    {'U', KeyPanel::keyu},
    {'V', KeyPanel::keyv},
    {'W', KeyPanel::keyw},
    {'X', KeyPanel::keyx},
    {'Y', KeyPanel::keyy},
    {'Z', KeyPanel::keyz},
    {vk::kOem1, KeyPanel::keytz},
    {vk::kOemPlus, KeyPanel::keyplus},
    {vk::kOemComma, KeyPanel::keyzpt},
    {vk::kOemMinus, KeyPanel::keymin},
    {vk::kOemPeriod, KeyPanel::keytchk},
    {vk::kOem2, KeyPanel::keyrn},
    {vk::kOem3, KeyPanel::keyopostrof},
    {vk::kOem4, KeyPanel::keyls},
    {vk::kOem5, KeyPanel::keyln},
    {vk::kOem6, KeyPanel::keyrs},
    {vk::kOem7, KeyPanel::keykv},
};

}  // namespace

// A modifier code does not tell left from right, so both panels of the pair are returned.
PanelsOfKey PanelsForVirtualKey(std::uint16_t code) {
    switch (code) {
        case vk::kShift:
            return {{KeyPanel::keylsh, KeyPanel::keyrsh}, 2};
        case vk::kControl:
            return {{KeyPanel::keylcntrl, KeyPanel::keyrcntrl}, 2};
        case vk::kMenu:
            return {{KeyPanel::keylalt, KeyPanel::keyralt}, 2};
        default:
            break;
    }
    for (const CodePanel& entry : kSingles) {
        if (entry.code == code) {
            // The panel fills both slots, but the count of 1 says that one of them matters.
            return {{entry.panel, entry.panel}, 1};
        }
    }
    // The count is 0 here while the panel slots still hold a zero value, so a caller has to go by
    // the count. Escape, Tab and the function keys end up here.
    return {};
}

// The reverse lookup folds both panels of a pair into one code: the left Shift panel gives kShift,
// and kShift leads back to both Shift panels.
std::uint16_t VirtualKeyOfPanel(KeyPanel panel) {
    switch (panel) {
        case KeyPanel::keylsh:
        case KeyPanel::keyrsh:
            return vk::kShift;
        case KeyPanel::keylcntrl:
        case KeyPanel::keyrcntrl:
            return vk::kControl;
        case KeyPanel::keylalt:
        case KeyPanel::keyralt:
            return vk::kMenu;
        default:
            break;
    }
    for (const CodePanel& entry : kSingles) {
        if (entry.panel == panel) {
            return entry.code;
        }
    }
    return 0;
}

// Works from the key's place on the board, so the letters are those of a US keyboard whatever
// layout is active. Each range test comes before its subtraction, which keeps the index inside the
// row: keycode 26 is 26 - 24 = 2 in the top row, E.
std::uint16_t VirtualKeyFromX11Keycode(std::uint32_t keycode) {
    // The main block of a PC keyboard, row by row (X keycodes are evdev codes + 8).
    static constexpr std::uint16_t kDigits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
    static constexpr std::uint16_t kTopRow[] = {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P'};
    static constexpr std::uint16_t kHomeRow[] = {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L'};
    static constexpr std::uint16_t kBottomRow[] = {'Z', 'X', 'C', 'V', 'B', 'N', 'M'};
    if (keycode >= 10 && keycode <= 19) return kDigits[keycode - 10];
    if (keycode >= 24 && keycode <= 33) return kTopRow[keycode - 24];
    if (keycode >= 38 && keycode <= 46) return kHomeRow[keycode - 38];
    if (keycode >= 52 && keycode <= 58) return kBottomRow[keycode - 52];
    switch (keycode) {
        case 9:
            return vk::kEscape;
        case 20:
            return vk::kOemMinus;
        case 21:
            return vk::kOemPlus;
        case 22:
            return vk::kBack;
        case 23:
            return vk::kTab;
        case 34:
            return vk::kOem4;
        case 35:
            return vk::kOem6;
        case 36:
            return vk::kReturn;
        // The left and right keys of a modifier have keycodes of their own and meet in one code
        // here, as do the Shift and Alt pairs below.
        case 37:
        case 105:
            return vk::kControl;
        case 47:
            return vk::kOem1;
        case 48:
            return vk::kOem7;
        case 49:
            return vk::kOem3;
        case 50:
        case 62:
            return vk::kShift;
        case 51:
            return vk::kOem5;
        case 59:
            return vk::kOemComma;
        case 60:
            return vk::kOemPeriod;
        case 61:
            return vk::kOem2;
        case 64:
        case 108:
            return vk::kMenu;
        case 65:
            return vk::kSpace;
        case 66:
            return vk::kCapital;
        // F11 and F12 do not follow F10 in X keycodes, so they need an offset of their own: 95
        // gives 0x70 + 10 = 0x7A, next after the 0x79 of F10.
        case 95:  // F11
        case 96:  // F12
            return static_cast<std::uint16_t>(vk::kF1 + 10 + (keycode - 95));
        // Unlike Shift, Ctrl and Alt, the two Windows keys keep separate codes.
        case 133:
            return vk::kLWin;
        case 134:
            return vk::kRWin;
        default:
            // The range starts at F1, so keycode 67 gives 0x70 and 76 gives 0x79.
            if (keycode >= 67 && keycode <= 76) {  // F1 to F10
                return static_cast<std::uint16_t>(vk::kF1 + (keycode - 67));
            }
            return 0;  // the keypad, cursor keys, …
    }
}
