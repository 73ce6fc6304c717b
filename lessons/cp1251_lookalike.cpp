#include "lessons/cp1251_lookalike.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <array>

#include "lessons/cp1251.h"

namespace {

// Windows-1251's characters lie below U+2200 (the last is U+2122, the trade mark sign).
constexpr char32_t kTableEnd = 0x2200;

// The Windows-1251 byte of each code point below kTableEnd; 0 where there is none.
const std::array<unsigned char, kTableEnd>& Cp1251Bytes() {
    static const std::array<unsigned char, kTableEnd> table = [] {
        std::array<unsigned char, kTableEnd> t{};
        for (int b = 1; b < 0x100; ++b) {
            const char32_t c = Cp1251ToUnicode(static_cast<unsigned char>(b));
            if (c < kTableEnd) t[c] = static_cast<unsigned char>(b);
        }
        return t;
    }();
    return table;
}

// The composed form of the text, or the text itself when it is composed already (most are).
icu::UnicodeString Composed(std::u16string_view text) {
    const icu::UnicodeString alias(false, text.data(), static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || nfc->spanQuickCheckYes(alias, status) == alias.length()) {
        return alias;
    }
    icu::UnicodeString composed = nfc->normalize(alias, status);
    return U_SUCCESS(status) ? composed : alias;
}

// Marks and format characters cannot be typed and are not missed when left out: an acute
// marking stress in Russian, a zero-width space, a byte-order mark inside the text.
bool IsDropped(UChar32 c) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR;
}

}  // namespace

std::string Utf16ToCp1251(std::u16string_view text) {
    const auto& bytes = Cp1251Bytes();
    const icu::UnicodeString composed = Composed(text);
    const char16_t* units = composed.getBuffer();
    const int32_t length = composed.length();
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(units, i, length, c);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (static_cast<char32_t>(c) < kTableEnd && bytes[c] != 0) {
            out.push_back(static_cast<char>(bytes[c]));
        } else if (c == 0x2028 || c == 0x2029 || c == 0x85) {
            out.push_back('\n');
        } else if (!IsDropped(c)) {
            out.push_back('?');
        }
    }
    return out;
}
