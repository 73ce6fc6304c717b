#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Windows-1251 is the text to type: every typed character is one byte of it. The settings file
// and the run history also name profiles in it. These are the only conversions between it and
// Unicode; every other text of the program is UTF-8.

// The Unicode code point of a Windows-1251 byte; 0x98 (unassigned) maps to U+FFFD.
char32_t Cp1251ToUnicode(unsigned char byte);

// The Windows-1251 byte of a code point, or 0 when the code point has no Windows-1251 form
// (U+0000 itself also gives 0).
unsigned char UnicodeToCp1251(char32_t codePoint);

// The lower-case letter of an upper-case one (Latin and Cyrillic, "Ё" and the letters of the
// other Cyrillic alphabets included); any other byte as it is.
unsigned char Cp1251Lower(unsigned char byte);
// The upper-case letter of a lower-case one, the same letters; any other byte as it is.
unsigned char Cp1251Upper(unsigned char byte);

// Converts well-formed or not UTF-8 to Windows-1251. Characters without a Windows-1251 form,
// and bytes that are not valid UTF-8, become `replacement`.
std::string Utf8ToCp1251(std::string_view utf8, char replacement = '?');

// Converts Windows-1251 bytes to UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);

// True when `bytes` is well-formed UTF-8 (overlongs, surrogates and code points past
// U+10FFFF are not).
bool IsValidUtf8(std::string_view bytes);
