/*
 * Turns every layout's keys into a table indexed by character code, so finding the key of a
 * character is one array read. All tables are built at the first lookup and then shared. The way
 * back, from key to character, reads the layout data directly, and inferring a layout from a typed
 * key relies on it.
 */
#include "keyboard/char_map.h"

#include <array>
#include <vector>

namespace {

using Table = std::array<std::optional<KeyForChar>, 256>;

Table Build(const LayoutData& layout) {
    Table table{};
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const LayoutKey& key = layout.keys[i];
        const auto panel = static_cast<KeyPanel>(i);
        // A key without a plain character is skipped whole, its shifted one too.
        if (key.plain == 0) continue;
        // Enter and the space bar take no Shift.
        table[key.plain] = KeyForChar{panel, key.leftShift, key.rightShift, false};
        if (key.shifted != 0) {
            // Where two keys type one character, the later panel overwrites the earlier.
            table[key.shifted] = KeyForChar{panel, key.leftShift, key.rightShift, true};
        }
    }
    return table;
}

const Table& TableOf(Layout layout) {
    static const std::vector<Table> tables = [] {
        std::vector<Table> built;
        for (int i = 0; i < LayoutCount(); ++i) built.push_back(Build(DataOf(LayoutAt(i))));
        return built;
    }();
    return tables[layout.index < tables.size() ? layout.index : 0];
}

}  // namespace

std::optional<KeyForChar> KeyFor(Layout layout, unsigned char c) { return TableOf(layout)[c]; }

unsigned char CharOf(Layout layout, KeyPanel key, bool shifted) {
    const LayoutKey& k = DataOf(layout).Key(key);
    return shifted ? k.shifted : k.plain;
}

bool IsHomeChar(Layout layout, unsigned char c) {
    const auto key = KeyFor(layout, c);
    return key && DataOf(layout).Key(key->key).home;
}

Layout InferLayout(Layout previous, KeyPanel key, unsigned char typed) {
    auto types = [&](Layout layout) {
        return typed != 0 &&
               (CharOf(layout, key, false) == typed || CharOf(layout, key, true) == typed);
    };
    if (types(previous)) return previous;
    // Among several matches the first layout in index order wins.
    for (int i = 0; i < LayoutCount(); ++i) {
        if (types(LayoutAt(i))) return LayoutAt(i);
    }
    return previous;
}
