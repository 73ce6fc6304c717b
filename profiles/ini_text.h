#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The text of a settings file: lines of "[section]" and "key=value", with comments, blank lines
// and anything else kept byte for byte. Only the first section of a name counts, and in it only
// the first entry of a key; key names match without regard to ASCII case; a UTF-8 byte-order
// mark before the first line is skipped. Lines end in LF, CR LF, or (only the last) a lone CR.

// The stored value of an entry, as it stands in the file (still escaped).
std::optional<std::string_view> FindIniValue(std::string_view content, std::string_view section,
                                             std::string_view key);

// Every entry of a section in file order, keys unescaped and values as stored: the first
// section of that name, the first entry of each key (in ASCII case) in it.
std::vector<std::pair<std::string, std::string_view>> IniSectionEntries(std::string_view content,
                                                                        std::string_view section);

// Sets an entry to `rawValue` (already escaped): an existing entry keeps its indentation and
// line ending, a new entry goes after the last non-blank line of its section, a new section at
// the end of the file. Everything else stays byte for byte.
void SetIniValue(std::string& content, std::string_view section, std::string_view key,
                 std::string_view rawValue);

// Where every section of a file stands, for looking many entries up: one quick pass finds the
// sections (the first of each name), and a lookup reads only its section's lines.
class IniIndex {
  public:
    explicit IniIndex(std::string content);
    IniIndex(const IniIndex&) = delete;  // it points into its own content
    IniIndex& operator=(const IniIndex&) = delete;
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    std::vector<std::pair<std::string, std::string_view>> Entries(std::string_view section) const;

  private:
    std::string content_;
    std::unordered_map<std::string, std::string_view> sections_;  // name: the lines below it
};

// Escaping used for section names, keys and text values (see TIniFile).
std::string EscapeIniText(std::string_view raw);
std::string UnescapeIniText(std::string_view stored);

// Integer text as the settings file stores it: optional sign, then decimal digits or "0x"/"0X"
// and hex digits (up to 32 bits, wrapping like a Windows DWORD). Anything else gives `fallback`.
int ParseSettingsInteger(std::string_view text, int fallback);
