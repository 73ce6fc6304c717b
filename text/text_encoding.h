#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the bytes of a text file are to be read.
enum class TextEncoding {
    kAscii,
    kUtf8,
    kUtf16Le,
    kUtf16Be,
    kWindows1251,
    kKoi8R,
    kCp866,
    kOther,   // another character set the detector named, such as Windows-1252 or Shift_JIS
    kBinary,  // not text at all
};

struct DetectedEncoding {
    TextEncoding encoding = TextEncoding::kAscii;
    std::size_t bomSize = 0;  // a leading byte-order mark, not part of the text
    std::string charset;      // ICU's name of the character set, for kOther
};

// DetectTextEncoding reads no more than this from the start of the file and as much again from
// shortly before its first byte above 0x7F (uchardet only the first 64 KB of that), so a large
// file is judged as fast as a small one.
inline constexpr std::size_t kDetectionSampleBytes = 256u << 10;

// Judges the encoding of a text file's bytes from a byte-order mark, the places of zero bytes
// (UTF-16 without a mark), UTF-8's well-formedness, uchardet's answer (and librcd's for short
// texts) and how Russian the single-byte readings look, preferring Windows-1251 when they
// leave it open. A few bytes that read as Cyrillic words in Windows-1251 beside Latin ones are
// not taken for a Western code page. Bytes with NULs (outside UTF-16) or many control
// characters are kBinary.
DetectedEncoding DetectTextEncoding(std::string_view bytes);
