/*
 * Converts text between Windows-1251 and UTF-8 by way of Unicode code points. One table of the
 * upper 128 bytes serves both directions: it is indexed to decode a byte and searched to encode a
 * code point. Utf8ToCp1251 and IsValidUtf8 share a strict decoder that moves its index on even
 * when it fails, so their loops always end. Letter case is also changed through Unicode, where the
 * distance between the cases is regular.
 */
#include "text/cp1251.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я in alphabetical order
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F};

// Decodes one UTF-8 sequence at `i`; returns false (and advances by one byte) when malformed.
bool DecodeUtf8(std::string_view s, std::size_t& i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        out = b0;
        ++i;
        return true;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return false;
    }
    // At i = 0 in a string of 1 byte, extra = 1 gives 1 >= 1: cut short. Skipping one byte and not
    // the rest lets decoding resume at the next byte, so a lone E2 82 yields two replacements.
    if (i + extra >= s.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // `min` rejects overlong forms: E0 80 80 has the right shape but decodes to 0, below 0x800. A
    // good one, D0 96, gives 0x10 << 6 | 0x16 = 0x0416.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += extra + 1;
    out = cp;
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Three bytes suffice, as the table holds 16-bit values: 0x2116 becomes E2 84 96.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{kUpperHalf[byte - 0x80]};
}

unsigned char Cp1251Lower(unsigned char byte) {
    const char32_t c = Cp1251ToUnicode(byte);
    if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F)) return UnicodeToCp1251(c + 0x20);
    // Ё is 0x0401, and adding 0x50 gives ё, 0x0451: byte 0xA8 becomes 0xB8.
    if (c >= 0x0400 && c <= 0x040F) return UnicodeToCp1251(c + 0x50);  // Ѐ..Џ: Ё, Ђ, Є, І …
    if (c == 0x0490) return UnicodeToCp1251(0x0491);                   // Ґ
    return byte;
}

unsigned char Cp1251Upper(unsigned char byte) {
    const char32_t c = Cp1251ToUnicode(byte);
    if ((c >= U'a' && c <= U'z') || (c >= 0x0430 && c <= 0x044F)) return UnicodeToCp1251(c - 0x20);
    if (c >= 0x0450 && c <= 0x045F) return UnicodeToCp1251(c - 0x50);  // ѐ..џ: ё, ђ, є, і …
    if (c == 0x0491) return UnicodeToCp1251(0x0490);                   // ґ
    return byte;
}

unsigned char UnicodeToCp1251(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<unsigned char>(codePoint);
    }
    // This block is contiguous in both encodings, 0x0416 being byte 0xC6, so the search below
    // needs just the first 64 entries.
    if (codePoint >= 0x0410 && codePoint <= 0x044F) {
        return static_cast<unsigned char>(codePoint - 0x0410 + 0xC0);
    }
    // U+FFFD stands in the table at 0x98; without this test the search would return that byte
    // instead of 0.
    if (codePoint == 0xFFFD) {
        return 0;
    }
    for (std::size_t k = 0; k < 64; ++k) {
        if (kUpperHalf[k] == codePoint) {
            return static_cast<unsigned char>(0x80 + k);
        }
    }
    return 0;
}

std::string Utf8ToCp1251(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!DecodeUtf8(utf8, i, cp)) {
            out.push_back(replacement);
            continue;
        }
        const unsigned char b = UnicodeToCp1251(cp);
        // 0 means no such character except when cp itself is 0, so a NUL in the text is kept.
        out.push_back(b != 0 || cp == 0 ? static_cast<char>(b) : replacement);
    }
    return out;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // Two bytes hold a Cyrillic letter; signs that take three may make the string grow.
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    char32_t cp = 0;
    while (i < bytes.size()) {
        if (!DecodeUtf8(bytes, i, cp)) {
            return false;
        }
    }
    return true;
}
