#pragma once

#include <string>
#include <string_view>

// Windows-1251 text for Unicode text (UTF-16; unpaired surrogates allowed). The text is put in
// composed form first, so a letter written with a combining mark becomes the one letter.
// Combining marks and invisible format characters left over are dropped, line and paragraph
// separators become line feeds, and every other character without a Windows-1251 form
// becomes "?".
std::string Utf16ToCp1251(std::u16string_view text);
