#pragma once

#include <string>
#include <string_view>

// Typography no key of any layout types, and what a typist types for it.
// Characters are Windows-1251 bytes.

// Whether a key of some layout types `c`. Every ASCII character does: the printable ones are
// in the US table, and Tab, Enter, Escape, Backspace and Ctrl with a letter type the controls.
bool HasKey(unsigned char c);

// What a typist types for a character no key types: « » „ “ ” give ", ‘ ’ ‚ ‹ › give ',
// — – give -, … gives ..., a no-break space a space. Empty for every other character.
std::string_view StandIn(unsigned char c);

// `text` with each character that has a stand-in replaced by it and each soft hyphen left out;
// other characters without a key stay, to be shown and stepped over. The text may grow ("…" is
// three positions).
std::string WithStandIns(std::string_view text);
