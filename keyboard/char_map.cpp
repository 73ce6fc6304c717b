#include "keyboard/char_map.h"

#include <array>

namespace {

// One key of the main block with its characters (Windows-1251 codes) in both layouts and the
// Shift keys each layout uses for it. The left hand's keys take the right Shift, the right
// hand's the left Shift, B takes both; the 6 key differs: left Shift in English, both in
// Russian.
struct KeyRow {
    KeyPanel key;
    unsigned char englishPlain, englishShifted;
    bool englishLeftShift, englishRightShift;
    unsigned char russianPlain, russianShifted;
    bool russianLeftShift, russianRightShift;
};

constexpr KeyRow kRows[] = {
    {KeyPanel::keyenter, 13, 0, false, false, 13, 0, false, false},
    {KeyPanel::keyprb, 32, 0, false, false, 32, 0, false, false},
    {KeyPanel::keyopostrof, 96, 126, false, true, 184, 168, false, true},
    {KeyPanel::key1, 49, 33, false, true, 49, 33, false, true},
    {KeyPanel::key2, 50, 64, false, true, 50, 34, false, true},
    {KeyPanel::key3, 51, 35, false, true, 51, 185, false, true},
    {KeyPanel::key4, 52, 36, false, true, 52, 59, false, true},
    {KeyPanel::key5, 53, 37, false, true, 53, 37, false, true},
    {KeyPanel::key6, 54, 94, true, false, 54, 58, true, true},
    {KeyPanel::key7, 55, 38, true, false, 55, 63, true, false},
    {KeyPanel::key8, 56, 42, true, false, 56, 42, true, false},
    {KeyPanel::key9, 57, 40, true, false, 57, 40, true, false},
    {KeyPanel::key0, 48, 41, true, false, 48, 41, true, false},
    {KeyPanel::keymin, 45, 95, true, false, 45, 95, true, false},
    {KeyPanel::keyplus, 61, 43, true, false, 61, 43, true, false},
    {KeyPanel::keyq, 113, 81, false, true, 233, 201, false, true},
    {KeyPanel::keyw, 119, 87, false, true, 246, 214, false, true},
    {KeyPanel::keye, 101, 69, false, true, 243, 211, false, true},
    {KeyPanel::keyr, 114, 82, false, true, 234, 202, false, true},
    {KeyPanel::keyt, 116, 84, false, true, 229, 197, false, true},
    {KeyPanel::keyy, 121, 89, true, false, 237, 205, true, false},
    {KeyPanel::keyu, 117, 85, true, false, 227, 195, true, false},
    {KeyPanel::keyi, 105, 73, true, false, 248, 216, true, false},
    {KeyPanel::keyo, 111, 79, true, false, 249, 217, true, false},
    {KeyPanel::keyp, 112, 80, true, false, 231, 199, true, false},
    {KeyPanel::keyls, 91, 123, true, false, 245, 213, true, false},
    {KeyPanel::keyrs, 93, 125, true, false, 250, 218, true, false},
    {KeyPanel::keya, 97, 65, false, true, 244, 212, false, true},
    {KeyPanel::keys, 115, 83, false, true, 251, 219, false, true},
    {KeyPanel::keyd, 100, 68, false, true, 226, 194, false, true},
    {KeyPanel::keyf, 102, 70, false, true, 224, 192, false, true},
    {KeyPanel::keyg, 103, 71, false, true, 239, 207, false, true},
    {KeyPanel::keyh, 104, 72, true, false, 240, 208, true, false},
    {KeyPanel::keyj, 106, 74, true, false, 238, 206, true, false},
    {KeyPanel::keyk, 107, 75, true, false, 235, 203, true, false},
    {KeyPanel::keyl, 108, 76, true, false, 228, 196, true, false},
    {KeyPanel::keytz, 59, 58, true, false, 230, 198, true, false},
    {KeyPanel::keykv, 39, 34, true, false, 253, 221, true, false},
    {KeyPanel::keyln, 92, 124, true, false, 92, 47, true, false},
    {KeyPanel::keyz, 122, 90, false, true, 255, 223, false, true},
    {KeyPanel::keyx, 120, 88, false, true, 247, 215, false, true},
    {KeyPanel::keyc, 99, 67, false, true, 241, 209, false, true},
    {KeyPanel::keyv, 118, 86, false, true, 236, 204, false, true},
    {KeyPanel::keyb, 98, 66, true, true, 232, 200, true, true},
    {KeyPanel::keyn, 110, 78, true, false, 242, 210, true, false},
    {KeyPanel::keym, 109, 77, true, false, 252, 220, true, false},
    {KeyPanel::keyzpt, 44, 60, true, false, 225, 193, true, false},
    {KeyPanel::keytchk, 46, 62, true, false, 254, 222, true, false},
    {KeyPanel::keyrn, 47, 63, true, false, 46, 44, true, false},
};

struct Table {
    std::array<std::optional<KeyForChar>, 256> byChar{};
};

Table Build(Layout layout) {
    Table table;
    for (const KeyRow& row : kRows) {
        const bool english = layout == Layout::kEnglishUS;
        const bool left = english ? row.englishLeftShift : row.russianLeftShift;
        const bool right = english ? row.englishRightShift : row.russianRightShift;
        const unsigned char plain = english ? row.englishPlain : row.russianPlain;
        const unsigned char shifted = english ? row.englishShifted : row.russianShifted;
        table.byChar[plain] = KeyForChar{row.key, left, right, false};
        if (shifted != 0) {
            table.byChar[shifted] = KeyForChar{row.key, left, right, true};
        }
    }
    return table;
}

const Table& TableOf(Layout layout) {
    static const Table english = Build(Layout::kEnglishUS);
    static const Table russian = Build(Layout::kRussian);
    return layout == Layout::kEnglishUS ? english : russian;
}

}  // namespace

std::optional<KeyForChar> KeyFor(Layout layout, unsigned char c) {
    return TableOf(layout).byChar[c];
}

unsigned char CharOf(Layout layout, KeyPanel key, bool shifted) {
    for (const KeyRow& row : kRows) {
        if (row.key == key) {
            if (layout == Layout::kEnglishUS) {
                return shifted ? row.englishShifted : row.englishPlain;
            }
            return shifted ? row.russianShifted : row.russianPlain;
        }
    }
    return 0;
}

bool IsHomeChar(unsigned char c) {
    switch (c) {
        // Latin: the home letters without ";" and ":", which rest with keytz only in Russian
        case 'A':
        case 'S':
        case 'D':
        case 'F':
        case 'J':
        case 'K':
        case 'L':
        case 'a':
        case 's':
        case 'd':
        case 'f':
        case 'j':
        case 'k':
        case 'l':
        // Cyrillic (Windows-1251): Ф Ы В А О Л Д Ж and ф ы в а о л д ж
        case 212:
        case 219:
        case 194:
        case 192:
        case 206:
        case 203:
        case 196:
        case 198:
        case 244:
        case 251:
        case 226:
        case 224:
        case 238:
        case 235:
        case 228:
        case 230:
            return true;
        default:
            return false;
    }
}

Layout InferLayout(Layout previous, KeyPanel key, unsigned char typed) {
    auto types = [&](Layout layout) {
        return typed != 0 &&
               (CharOf(layout, key, false) == typed || CharOf(layout, key, true) == typed);
    };
    const bool english = types(Layout::kEnglishUS);
    const bool russian = types(Layout::kRussian);
    if (english != russian) {
        return english ? Layout::kEnglishUS : Layout::kRussian;
    }
    return previous;
}

std::optional<Layout> LayoutById(std::string_view id) {
    if (id == "ru") return Layout::kRussian;
    if (id == "us") return Layout::kEnglishUS;
    return std::nullopt;
}
