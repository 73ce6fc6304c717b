/*
 * Turns the text of one layout file into a LayoutData, or into a message about the first fault
 * met. The first word of a line picks the reader for a key, a legend or a header entry; that
 * reader takes the rest word by word and returns an empty string when all went well. The readers
 * write straight into the layout being built, so it is partly filled when an error comes back.
 * What no single line can show, such as a header field or a key left out, is checked after the
 * last line.
 */
#include "keyboard/layout_file.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <optional>

#include "text/cp1251.h"
#include "text/data_lines.h"

namespace {

// The next word of a line, up to a space; the line keeps what follows the space.
std::string_view NextWord(std::string_view& line) {
    // For the last word find gives npos, so the end is clamped to the line. A line with nothing
    // left yields an empty word, and so do two spaces in a row.
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(std::min(end + 1, line.size()));
    return word;
}

std::optional<Finger> FingerNamed(std::string_view name) {
    // The names stand in the order of Finger, because the index found is cast to it.
    constexpr std::string_view kNames[kFingerCount] = {
        "left-little", "left-ring",    "left-middle", "left-index",  "thumb",
        "right-index", "right-middle", "right-ring",  "right-little"};
    for (std::size_t i = 0; i < kFingerCount; ++i) {
        if (kNames[i] == name) return static_cast<Finger>(i);
    }
    return std::nullopt;
}

// One character as the file writes it: itself, or space, enter, none (0).
std::optional<unsigned char> CharNamed(std::string_view word) {
    // This 0 is a value, unlike the nullopt of a word that can't be read: ReadKey accepts it for
    // SHIFTED and refuses it for PLAIN.
    if (word == "none") return 0;
    if (word == "space") return ' ';
    if (word == "enter") return '\r';
    const std::string byte = Utf8ToCp1251(word, '\0');
    // Two letters give two bytes and an absent word gives none, so both are refused, and so is a
    // NUL.
    if (byte.size() != 1 || byte[0] == '\0') return std::nullopt;
    return static_cast<unsigned char>(byte[0]);
}

std::optional<int> Number(std::string_view word) {
    int n = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    // The whole word must be used up: "12" reads, while "12px" stops at the p and is refused. An
    // empty word or a value too big for int comes back as an error code.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return n;
}

// "key PANEL FINGER [PLAIN SHIFTED SHIFT] [home]"
std::string ReadKey(std::string_view line, LayoutData& layout, std::bitset<kKeyPanelCount>& seen) {
    const std::optional<KeyPanel> panel = PanelNamed(NextWord(line));
    if (!panel) return "no such key";
    if (seen[static_cast<std::size_t>(*panel)]) return "the key is given twice";
    seen[static_cast<std::size_t>(*panel)] = true;
    LayoutKey& key = layout.keys[static_cast<std::size_t>(*panel)];
    const std::optional<Finger> finger = FingerNamed(NextWord(line));
    if (!finger) return "no such finger";
    key.finger = *finger;
    // A key line may end after the finger or go straight to "home"; its characters then stay 0.
    // Without the test for "home" that word would be read as PLAIN.
    if (!line.empty() && line != "home") {
        // Each NextWord call moves the line on, so these words are taken in separate statements,
        // in the order the file has them.
        const std::optional<unsigned char> plain = CharNamed(NextWord(line));
        const std::optional<unsigned char> shifted = CharNamed(NextWord(line));
        const std::string_view shift = NextWord(line);
        if (!plain || !shifted || *plain == 0) return "a character Windows-1251 lacks";
        key.plain = *plain;
        key.shifted = *shifted;
        if (shift != "left" && shift != "right" && shift != "both" && shift != "none") {
            return "the Shift keys are left, right, both or none";
        }
        key.leftShift = shift == "left" || shift == "both";
        key.rightShift = shift == "right" || shift == "both";
    }
    // The remainder is compared whole, so "home" has to be the last word.
    if (line == "home") {
        key.home = true;
    } else if (!line.empty()) {
        return "more words than a key line has";
    }
    return {};
}

// "legend PANEL NAME X Y COLOUR SIZE WEIGHT TEXT"
std::string ReadLegend(std::string_view line, LayoutData& layout) {
    const std::optional<KeyPanel> panel = PanelNamed(NextWord(line));
    if (!panel) return "no such key";
    KeyLegend legend;
    legend.name = std::string(NextWord(line));
    const std::optional<int> x = Number(NextWord(line));
    const std::optional<int> y = Number(NextWord(line));
    const std::string_view colour = NextWord(line);
    const std::optional<int> size = Number(NextWord(line));
    const std::string_view weight = NextWord(line);
    // Words left out arrive empty and Number refuses an empty word, so a line cut short ends here
    // or at a check below.
    if (legend.name.empty() || !x || !y || !size) return "a legend needs a name, X, Y and a size";
    if (colour != "black" && colour != "red") return "a legend is black or red";
    if (weight != "bold" && weight != "normal") return "a legend is bold or normal";
    if (line.empty()) return "a legend needs a text";
    legend.x = *x;
    legend.y = *y;
    legend.red = colour == "red";
    legend.pixelSize = *size;
    legend.bold = weight == "bold";
    // The text is all that remains of the line, so it may hold spaces.
    legend.text = std::string(line);
    layout.legends[static_cast<std::size_t>(*panel)].push_back(std::move(legend));
    return {};
}

std::string ReadHeader(std::string_view key, std::string_view value, LayoutData& layout) {
    // These two may be given several times and gather in file order; each of the fields below
    // takes one value.
    if (key == "xkb" || key == "description") {
        (key == "xkb" ? layout.xkb : layout.descriptions).emplace_back(value);
        return {};
    }
    std::string* field = key == "id"      ? &layout.id
                         : key == "title" ? &layout.title
                         : key == "hint"  ? &layout.hint
                         : key == "cause" ? &layout.cause
                         : key == "words" ? &layout.words
                                          : nullptr;
    if (field == nullptr) return "neither a header line, a key nor a legend";
    if (!field->empty()) return "«" + std::string(key) + ":» given twice";
    *field = std::string(value);
    return {};
}

}  // namespace

ReadLayout ReadLayoutFile(std::string_view file) {
    ReadLayout read;
    LayoutData& layout = read.layout;
    std::bitset<kKeyPanelCount> seen;
    int lineNumber = 0;
    for (std::string_view line : DataLines(file)) {
        // Counted before blank lines and comments are skipped, so that the number in a message
        // includes them.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::string error;
        // Searched before NextWord cuts the line, so that the position and the first word count
        // from the same start. In "id: ru" the colon is at 2 and the first word "id:" is 3 long,
        // so they match, and ReadHeader gets "id" and "ru". A colon further along the line does
        // not match.
        const std::size_t colon = line.find(": ");
        const std::string_view first = NextWord(line);
        if (first == "key") {
            error = ReadKey(line, layout, seen);
        } else if (first == "legend") {
            error = ReadLegend(line, layout);
        } else if (colon != std::string_view::npos && colon + 1 == first.size()) {
            error = ReadHeader(first.substr(0, colon), line, layout);
        } else {
            error = "neither a header line, a key nor a legend";
        }
        if (!error.empty()) {
            read.error = "line " + std::to_string(lineNumber) + ": " + error;
            return read;
        }
    }
    // These faults belong to no one line, so their messages carry no line number. Descriptions may
    // be absent.
    if (layout.id.empty() || layout.xkb.empty() || layout.title.empty() || layout.hint.empty() ||
        layout.cause.empty() || layout.words.empty()) {
        read.error = "the header needs «id:», «xkb:», «title:», «hint:», «cause:» and «words:»";
    } else if (!seen.all()) {
        // At least one bit is clear here, so the search stops inside the set. The index then picks
        // the name, which needs KeyPanels() to be in KeyPanel order.
        std::size_t missing = 0;
        while (seen[missing]) ++missing;
        read.error = std::string("no line for the key ") + KeyPanels()[missing].name;
    }
    return read;
}
