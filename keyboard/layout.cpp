/*
 * Reads the layout files once, at first use, and afterwards hands out small index values that
 * stand for them. Searches by id, XKB name or description walk that same list.
 */
#include "keyboard/layout.h"

#include "keyboard/layout_data.h"
#include "keyboard/layout_file.h"

namespace {

const std::vector<LayoutData>& Layouts() {
    static const std::vector<LayoutData> layouts = [] {
        std::vector<LayoutData> read;
        for (const std::string_view file : LayoutFiles()) {
            ReadLayout layout = ReadLayoutFile(file);
            // A file with an error is left out and later ones move up: if the second of three
            // fails, the third gets index 1.
            if (layout.error.empty()) read.push_back(std::move(layout.layout));
        }
        return read;
    }();
    return layouts;
}

}  // namespace

int LayoutCount() { return static_cast<int>(Layouts().size()); }

Layout LayoutAt(int index) { return Layout{static_cast<std::uint8_t>(index)}; }

const LayoutData& DataOf(Layout layout) {
    const auto& layouts = Layouts();
    // An unknown index falls back to the first layout, so at least one file must have been read.
    return layouts[layout.index < layouts.size() ? layout.index : 0];
}

std::optional<Layout> LayoutById(std::string_view id) {
    for (int i = 0; i < LayoutCount(); ++i) {
        if (DataOf(LayoutAt(i)).id == id) return LayoutAt(i);
    }
    return std::nullopt;
}

std::optional<Layout> LayoutForXkb(std::string_view name) {
    auto named = [](std::string_view xkb) -> std::optional<Layout> {
        for (int i = 0; i < LayoutCount(); ++i) {
            for (const std::string& n : DataOf(LayoutAt(i)).xkb) {
                if (n == xkb) return LayoutAt(i);
            }
        }
        return std::nullopt;
    };
    if (const auto exact = named(name)) return exact;
    // A variant without its own entry falls back to its base, so "us(intl)" is tried again as
    // "us".
    const std::size_t bracket = name.find('(');
    if (bracket == std::string_view::npos) return std::nullopt;
    return named(name.substr(0, bracket));
}

std::optional<Layout> LayoutForDescription(std::string_view description) {
    std::optional<Layout> found;
    std::size_t longest = 0;
    for (int i = 0; i < LayoutCount(); ++i) {
        for (const std::string& d : DataOf(LayoutAt(i)).descriptions) {
            // The longest matching start wins, so "English (US, intl." beats "English (US"; equal
            // lengths keep the earlier layout.
            if (d.size() > longest && description.substr(0, d.size()) == d) {
                found = LayoutAt(i);
                longest = d.size();
            }
        }
    }
    return found;
}
