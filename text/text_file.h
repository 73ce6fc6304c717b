#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Larger files are refused: typing them makes no sense and loading them would stall the window.
inline constexpr std::size_t kMaxTextFileBytes = 16u << 20;

// The typeable Windows-1251 text of a file's bytes, or nothing when they are not text: NULs
// (outside UTF-16) or many control characters. Never throws.
//
// The encoding is judged as DetectTextEncoding does: UTF-8 and UTF-16 (either byte order, with
// or without a byte-order mark), Windows-1251, KOI8-R, CP866, plain ASCII (kept as it is), and
// other character sets uchardet names. In the result:
// - every line break (CR LF, LF, CR, U+2028, U+2029, U+0085) is one carriage return; no LF is left;
// - tabs and other ASCII characters are kept; a DOS end-of-file mark (Ctrl+Z) at the end is not;
// - a character Windows-1251 lacks becomes its plain look-alike ("é" → "e", "ß" → "ss") or,
//   where there is none, "?"; combining marks and invisible format characters are left out.
//   So the text may be longer than the bytes: at most five bytes for each byte read.
std::optional<std::string> DecodeTextFile(std::string_view bytes);

// Reads and decodes a text file. Throws std::runtime_error when the file cannot be opened or
// read, is not a regular file, is larger than kMaxTextFileBytes, is not text or holds nothing
// to type. The message is for the user and is UTF-8 throughout, the file name and the system's
// text included.
std::string LoadTextFile(const std::string& path);
