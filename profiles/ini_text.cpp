/*
 * Reads and edits INI text held in a string, leaving the lines it does not change byte for byte as
 * they were. NextLine cuts the text into lines and Parse classifies each one; Locate builds on
 * them for single lookups and edits, while IniIndex notes where the sections lie once and serves
 * repeated lookups. The first section of a name and the first entry of a key win. Section names
 * match exactly, keys without regard to ASCII case. Values come back as stored, still escaped, as
 * views that hold only while the text is unchanged.
 */
#include "profiles/ini_text.h"

#include <climits>
#include <cstdint>

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// Bytes outside A to Z pass unchanged, so letters of UTF-8 or a code page are compared exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// A stored name compared with a wanted one; most names hold no escape, and need no copy.
bool NameIs(std::string_view stored, std::string_view wanted) {
    return stored.find('%') == std::string_view::npos ? stored == wanted
                                                      : UnescapeIniText(stored) == wanted;
}

// Escapes are undone before the case is folded, so a stored "%41b" matches "ab".
bool KeyIs(std::string_view stored, std::string_view wanted) {
    return stored.find('%') == std::string_view::npos
               ? EqualsIgnoringAsciiCase(stored, wanted)
               : EqualsIgnoringAsciiCase(UnescapeIniText(stored), wanted);
}

// One physical line: its text [start, textEnd) and its ending [textEnd, end): "\n", "\r\n",
// a lone "\r" (only at the very end), or nothing.
struct LineRef {
    std::size_t start = 0;
    std::size_t textEnd = 0;
    std::size_t end = 0;
};

// Moves pos past the line it returns; false at the end of the text. In "a=1\r\nb" the first line
// is {0, 3, 5} and the second {5, 6, 6}, with an empty ending. The parts join without gaps, which
// lets the editing code insert and replace by offset.
bool NextLine(std::string_view content, std::size_t& pos, LineRef& line) {
    if (pos >= content.size()) {
        return false;
    }
    const auto nl = content.find('\n', pos);
    const auto end = nl == std::string_view::npos ? content.size() : nl;
    auto textEnd = end;
    // The test against pos keeps an empty line from looking at the byte before it, which belongs
    // to the previous line or lies before the text.
    if (textEnd > pos && content[textEnd - 1] == '\r') {
        --textEnd;
    }
    line = {pos, textEnd, nl == std::string_view::npos ? content.size() : nl + 1};
    pos = line.end;
    return true;
}

std::string_view TextOf(std::string_view content, const LineRef& line) {
    return content.substr(line.start, line.textEnd - line.start);
}

std::string_view EndingOf(std::string_view content, const LineRef& line) {
    return content.substr(line.textEnd, line.end - line.textEnd);
}

enum class LineKind { kOther, kSection, kEntry };

struct ParsedLine {
    LineKind kind = LineKind::kOther;
    std::string_view name;  // section name or key, as stored
    std::string_view value;
};

// The result holds views into text. Blank lines, comments and lines without "=" are kOther. A
// comment sign counts only at the start of a line: "a=1 ; x" has the value "1 ; x".
ParsedLine Parse(std::string_view text, bool firstLine) {
    if (firstLine && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());  // left by a UTF-8 editor
    }
    const auto t = Trim(text);
    if (t.empty() || t.front() == ';' || t.front() == '#') {
        return {};
    }
    if (t.front() == '[') {
        const auto close = t.find(']');
        // A header without "]" takes the rest of the line as its name; whatever follows a "]" is
        // ignored. The name is not trimmed.
        return {LineKind::kSection,
                close == std::string_view::npos ? t.substr(1) : t.substr(1, close - 1),
                {}};
    }
    // The first "=" splits the line, so a value may hold more of them; EscapeIniText writes one
    // inside a key as "%3D".
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) {
        return {};
    }
    return {LineKind::kEntry, Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

// Where a section and a key stand.
struct Location {
    bool section = false;
    LineRef header;
    LineRef lastContent;  // last non-blank line of the section (its header at least)
    std::optional<LineRef> entry;
    std::string_view value;
};

// Walks the lines up to the header that follows the wanted section, so a second section of the
// same name is never reached. Entries above the first header belong to no section. The whole
// section is read even after the key is found, because lastContent must reach its end.
Location Locate(std::string_view content, std::string_view section, std::string_view key) {
    Location loc;
    std::size_t pos = 0;
    LineRef line;
    bool first = true;
    while (NextLine(content, pos, line)) {
        const std::string_view text = TextOf(content, line);
        const ParsedLine parsed = Parse(text, first);
        first = false;
        if (parsed.kind == LineKind::kSection) {
            if (loc.section) {
                break;
            }
            if (NameIs(parsed.name, section)) {
                loc.section = true;
                loc.header = loc.lastContent = line;
            }
            continue;
        }
        if (!loc.section) {
            continue;
        }
        // Comments count as content and blank lines do not, so a new entry goes below the comments
        // but above the blank lines that separate the next section.
        if (!Trim(text).empty()) {
            loc.lastContent = line;
        }
        if (parsed.kind == LineKind::kEntry && !loc.entry && KeyIs(parsed.name, key)) {
            loc.entry = line;
            loc.value = parsed.value;
        }
    }
    return loc;
}

// Whether a line's ending breaks the line: a carriage return alone (only ever at the end of
// the file) does not.
bool BreaksLine(std::string_view ending) { return !ending.empty() && ending.back() == '\n'; }

// The line ending new lines take after the given one: CR LF or LF.
std::string_view ProperEnding(std::string_view ending) { return ending == "\r\n" ? "\r\n" : "\n"; }

}  // namespace

std::optional<std::string_view> FindIniValue(std::string_view content, std::string_view section,
                                             std::string_view key) {
    const Location loc = Locate(content, section, key);
    if (!loc.entry) {
        return std::nullopt;
    }
    return loc.value;
}

namespace {

// The entries of the lines of one section, first of each key in ASCII case.
std::vector<std::pair<std::string, std::string_view>> EntriesOf(std::string_view lines,
                                                                bool fromFileStart) {
    std::vector<std::pair<std::string, std::string_view>> entries;
    std::size_t pos = 0;
    LineRef line;
    bool first = fromFileStart;
    while (NextLine(lines, pos, line)) {
        const ParsedLine parsed = Parse(TextOf(lines, line), first);
        first = false;
        if (parsed.kind == LineKind::kSection) {
            break;
        }
        if (parsed.kind != LineKind::kEntry) {
            continue;
        }
        // Compared unescaped, so two spellings of one key count as the same; the value stays as
        // stored.
        std::string key = UnescapeIniText(parsed.name);
        bool seen = false;
        for (const auto& e : entries) {
            seen = seen || EqualsIgnoringAsciiCase(e.first, key);
        }
        if (!seen) {
            entries.emplace_back(std::move(key), parsed.value);
        }
    }
    return entries;
}

}  // namespace

std::vector<std::pair<std::string, std::string_view>> IniSectionEntries(std::string_view content,
                                                                        std::string_view section) {
    // Only the section is needed here; the empty key plays no part in the result.
    const Location loc = Locate(content, section, {});
    if (!loc.section) {
        return {};
    }
    // The lines start after a header, so none of them can carry the byte-order mark.
    return EntriesOf(content.substr(loc.header.end), false);
}

// Replaces the entry, else adds one to the section, else appends a new section. The key and
// section are escaped here, but rawValue goes in as given: the caller must have escaped it, as a
// line break in it would start a new line of the file.
void SetIniValue(std::string& content, std::string_view section, std::string_view key,
                 std::string_view rawValue) {
    const Location loc = Locate(content, section, key);
    std::string entry = EscapeIniText(key);
    entry += '=';
    entry += rawValue;
    if (loc.entry) {
        // Keep the indentation and line ending the line had.
        const std::string_view text = TextOf(content, *loc.entry);
        const auto indent = text.find_first_not_of(kBlanks);
        const std::size_t from = loc.entry->start + (indent == std::string_view::npos ? 0 : indent);
        // Stops at textEnd to spare the line ending. The key is rewritten too, in the caller's
        // spelling.
        content.replace(from, loc.entry->textEnd - from, entry);
        return;
    }
    if (loc.section) {
        const std::string ending(ProperEnding(EndingOf(content, loc.header)));
        const std::string_view lastEnding = EndingOf(content, loc.lastContent);
        std::string insert;
        // With "[a]\nx=1\n\n[b]\n", setting y to 2 in "a" puts "y=2\n" right after "x=1\n", ahead
        // of the blank line.
        if (BreaksLine(lastEnding)) {
            insert = entry + ending;
        } else {
            // The last line of the file: it gets a break, and the new one stays without.
            insert = (lastEnding == "\r" ? std::string("\n") : ending) + entry;
        }
        content.insert(loc.lastContent.end, insert);
        return;
    }
    std::size_t pos = 0;
    LineRef firstLine;
    // A new section follows the style of the first line; an empty text gets LF.
    const std::string ending(ProperEnding(
        NextLine(content, pos, firstLine) ? EndingOf(content, firstLine) : std::string_view()));
    // A last line without a break gets one; a lone CR there was read as its ending and becomes
    // CR LF, so the value before it stays as it read.
    if (!content.empty() && content.back() == '\r') {
        content += '\n';
    } else if (!content.empty() && content.back() != '\n') {
        content += ending;
    }
    content += '[';
    content += EscapeIniText(section);
    content += ']';
    content += ending;
    content += entry;
    content += ending;
}

// Maps each section name to the span of lines between its header and the next one. The spans are
// views into content_, so it is moved into place before they are taken and must not change while
// they are in use.
IniIndex::IniIndex(std::string content) : content_(std::move(content)) {
    const std::string_view all(content_);
    bool isOpen = false;  // a section's lines are being passed over
    std::string open;
    std::size_t openFrom = 0;
    auto close = [&](std::size_t at) {
        if (isOpen) {
            sections_.try_emplace(std::move(open), all.substr(openFrom, at - openFrom));
            isOpen = false;
        }
    };
    std::size_t pos = 0;
    LineRef line;
    bool first = true;
    while (NextLine(all, pos, line)) {
        std::string_view text = TextOf(all, line);
        const bool isFirst = first;
        first = false;
        // Only a line whose first non-blank byte is "[" can open a section.
        if (isFirst && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            text.remove_prefix(kByteOrderMark.size());
        }
        const auto lead = text.find_first_not_of(kBlanks);
        if (lead == std::string_view::npos || text[lead] != '[') {
            continue;
        }
        // Parse gets the uncut line, because it removes the byte-order mark itself.
        const ParsedLine parsed = Parse(TextOf(all, line), isFirst);
        // Closed before the new name is looked up: a section directly followed by its twin is then
        // already in the map, and the twin is passed over. Its header still ends the section
        // before it.
        close(line.start);
        std::string name = parsed.name.find('%') == std::string_view::npos
                               ? std::string(parsed.name)
                               : UnescapeIniText(parsed.name);
        if (sections_.find(name) == sections_.end()) {  // a later twin is not read
            open = std::move(name);
            isOpen = true;
            openFrom = line.end;
        }
    }
    close(all.size());
}

std::optional<std::string_view> IniIndex::Find(std::string_view section,
                                               std::string_view key) const {
    // The map is keyed by unescaped names, so the section is asked for in plain form.
    const auto s = sections_.find(std::string(section));
    if (s == sections_.end()) {
        return std::nullopt;
    }
    const std::string_view lines = s->second;
    std::size_t pos = 0;
    LineRef line;
    // The span holds no header, so the search cannot run into another section.
    while (NextLine(lines, pos, line)) {
        const ParsedLine parsed = Parse(TextOf(lines, line), false);
        if (parsed.kind == LineKind::kEntry && KeyIs(parsed.name, key)) {
            return parsed.value;
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string_view>> IniIndex::Entries(
    std::string_view section) const {
    const auto s = sections_.find(std::string(section));
    return s == sections_.end() ? std::vector<std::pair<std::string, std::string_view>>{}
                                : EntriesOf(s->second, false);
}

// Makes text fit for one line, so that Trim and Parse give it back whole: " a=b" becomes
// "%20a%3Db". "%" is escaped as well, or text that happens to look like an escape would be changed
// on reading.
std::string EscapeIniText(std::string_view raw) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto first = raw.find_first_not_of(kBlanks);
    const auto last = raw.find_last_not_of(kBlanks);
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // Blanks at either end would be trimmed away on reading; those between other characters
        // stay. In text of blanks alone, first is npos and each one is escaped.
        const bool edgeBlank =
            (c == ' ' || c == '\t') && (first == std::string_view::npos || i < first || i > last);
        // At the start of a key, either sign would turn the whole line into a comment.
        const bool leadingComment = i == 0 && (c == ';' || c == '#');
        if (c == '%' || c == '[' || c == ']' || c == '=' || c == '\r' || c == '\n' || c == '\0' ||
            edgeBlank || leadingComment) {
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Goes through the text once and never rereads its own output: "%2541" gives "%41", not "A".
// Lower-case hex digits are accepted too.
std::string UnescapeIniText(std::string_view stored) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '%' && i + 2 < stored.size()) {
            const int hi = hex(stored[i + 1]);
            const int lo = hex(stored[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += stored[i];  // a "%" not followed by two hex digits stands for itself
    }
    return out;
}

// The whole text must be a number, apart from blanks around it: "-12" gives -12, while "12a", "-
// 5" and a lone sign give the fallback. A number out of range gives the fallback as well, not the
// nearest limit.
int ParseSettingsInteger(std::string_view text, int fallback) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // A bare "0x" stays decimal and fails on the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return fallback;
    }
    unsigned long long value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return fallback;
        }
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // Checked after every digit, so value stays below 2^36 and cannot overflow however long
        // the text is.
        if (value > 0xFFFFFFFFULL) {
            return fallback;
        }
    }
    if (base == 10) {
        // Negated as long long, since -INT_MIN does not fit an int. So "-2147483648" is accepted
        // and "2147483648" is not.
        const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
        if (static_cast<long long>(value) > limit) {
            return fallback;
        }
        return static_cast<int>(negative ? -static_cast<long long>(value)
                                         : static_cast<long long>(value));
    }
    // Hex is taken as a 32-bit pattern: "0xFFFFFFFF" gives -1. The unsigned subtraction wraps
    // around, so a minus sign cannot overflow.
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<int>(negative ? 0U - bits : bits);
}
