#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Larger files are refused: typing them makes no sense and loading them would stall the window.
inline constexpr std::size_t kMaxTextFileBytes = 16u << 20;

// The typeable Windows-1251 text of a file's bytes. UTF-8 (with or without a byte-order mark)
// holding non-ASCII text is converted, characters without a Windows-1251 form becoming "?";
// anything else is taken byte for byte as Windows-1251. Every line break (CR LF, LF or CR)
// becomes one carriage return.
std::string DecodeTextFile(std::string_view bytes);

// Reads and decodes a text file. Throws std::runtime_error when the file cannot be opened or
// read, is not a regular file, is larger than kMaxTextFileBytes or holds nothing to type. The
// message is for the user and is UTF-8 throughout, the file name and the system's text included.
std::string LoadTextFile(const std::string& path);
