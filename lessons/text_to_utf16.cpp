/*
 * Brings file bytes of a detected encoding to UTF-16, the common form from which they can be
 * converted further. The byte-order mark is cut off first, then the encoding selects one of four
 * readers. UTF-8 and the charsets known only by name go through ICU; UTF-16 and the Cyrillic code
 * pages are decoded here.
 */
#include "lessons/text_to_utf16.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>

#include "lessons/cyrillic_code_page.h"

namespace {

std::u16string FromUtf8(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');  // never more UTF-16 units than UTF-8 bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, bytes.data(),
                         static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &status);
    // Pure ASCII fills the buffer exactly and leaves no room for a terminator; ICU reports that as
    // a warning, which U_SUCCESS accepts. A real failure gives an empty text.
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

// Little-endian bytes 1F 04 give 0x1F | 0x04 << 8 = 0x041F; big-endian text holds the same unit as
// 04 1F.
std::u16string FromUtf16(std::string_view bytes, bool littleEndian) {
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        out.push_back(
            static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second));
    }
    if (bytes.size() % 2 != 0) {
        out.push_back(u'\uFFFD');  // half a code unit
    }
    return out;
}

std::u16string FromSingleByte(std::string_view bytes, const std::array<char16_t, 128>& upper) {
    std::u16string out(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), out.begin(), [&upper](char c) {
        // A plain char may be signed, and a negative value would pass the test below and never
        // reach the table. Byte 0x80 reads upper[0].
        const auto b = static_cast<unsigned char>(c);
        return b < 0x80 ? char16_t{b} : upper[b - 0x80];
    });
    return out;
}

std::u16string FromCharset(std::string_view bytes, const std::string& charset) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(charset.c_str(), &status);
    // A charset ICU cannot open is read as Windows-1251, so the text still loads.
    if (U_FAILURE(status)) {
        return FromSingleByte(bytes, UpperHalf(CyrillicCodePage::kWindows1251));
    }
    // Each byte gives at most two UTF-16 units (a four-byte GB18030 sequence gives two).
    std::u16string out(bytes.size() * 2 + 1, u'\0');
    const int32_t length = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()),
                                         bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    ucnv_close(converter);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    // ICU marks bytes a single-byte code page leaves unassigned with U+001A.
    std::replace(out.begin(), out.end(), u'\u001A', u'\uFFFD');
    return out;
}

}  // namespace

std::u16string TextToUtf16(std::string_view bytes, const DetectedEncoding& encoding) {
    // The min keeps a mark size larger than the text from cutting past its end.
    bytes.remove_prefix(std::min(encoding.bomSize, bytes.size()));
    switch (encoding.encoding) {
        case TextEncoding::kUtf8:
            return FromUtf8(bytes);
        case TextEncoding::kUtf16Le:
            return FromUtf16(bytes, true);
        case TextEncoding::kUtf16Be:
            return FromUtf16(bytes, false);
        case TextEncoding::kKoi8R:
            return FromSingleByte(bytes, UpperHalf(CyrillicCodePage::kKoi8R));
        case TextEncoding::kCp866:
            return FromSingleByte(bytes, UpperHalf(CyrillicCodePage::kCp866));
        case TextEncoding::kOther:
            return FromCharset(bytes, encoding.charset);
        case TextEncoding::kAscii:
        case TextEncoding::kWindows1251:
        case TextEncoding::kBinary:
            break;
    }
    return FromSingleByte(bytes, UpperHalf(CyrillicCodePage::kWindows1251));
}
