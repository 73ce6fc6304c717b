/*
 * Turns bytes of an already detected encoding into UTF-16 or Windows-1251 text. For Windows-1251,
 * composed UTF-8 and the Cyrillic code pages go straight to a Cp1251Writer, while UTF-16 and other
 * character sets are first made UTF-16 by TextToUtf16 and then handed to Utf16ToCp1251. UTF-8 that
 * is not composed takes a UTF-16 detour as well, since the writer sees one character at a time and
 * cannot join a letter to its mark.
 */
#include "text/text_decoder.h"

#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "text/cp1251.h"
#include "text/cp1251_lookalike.h"
#include "text/cyrillic_code_page.h"

namespace {

std::u16string FromUtf8(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');  // never more UTF-16 units than UTF-8 bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, bytes.data(),
                         static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &status);
    // ASCII text fills the buffer exactly and leaves no room for a NUL; ICU reports that as a
    // warning, which U_SUCCESS accepts. A real failure gives an empty text.
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::u16string FromUtf16(std::string_view bytes, bool littleEndian) {
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // The bytes 3F 04 read as little-endian give 0x3F | 0x04 << 8 = 0x043F, "п".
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
        // Where char is signed, a byte above 0x7F is negative and would index outside the table
        // without this cast.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x80 ? char16_t{b} : upper[b - 0x80];
    });
    return out;
}

std::u16string FromCharset(std::string_view bytes, const std::string& charset) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(charset.c_str(), &status);
    if (U_FAILURE(status)) {
        // A name ICU cannot open still gives text, read as Windows-1251.
        return FromSingleByte(bytes, UpperHalf(CyrillicCodePage::kWindows1251));
    }
    // A byte gives at most two UTF-16 units in the character sets uchardet names; should one
    // give more, ICU says how many and the conversion is done again.
    std::u16string out(bytes.size() * 2 + 1, u'\0');
    int32_t length = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Cleared before each try, because ICU functions return at once when handed a failed
        // status.
        status = U_ZERO_ERROR;
        length = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()),
                               bytes.data(), static_cast<int32_t>(bytes.size()), &status);
        if (status != U_BUFFER_OVERFLOW_ERROR) break;
        // On overflow, length holds the full size needed, so the second try fits.
        out.resize(static_cast<std::size_t>(length) + 1);
    }
    ucnv_close(converter);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    // ICU marks bytes a single-byte code page leaves unassigned with U+001A.
    std::replace(out.begin(), out.end(), u'\u001A', u'\uFFFD');
    return out;
}

bool IsComposedUtf8(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // Any ICU failure counts as not composed, which merely sends the text the slower way through
    // UTF-16.
    return U_SUCCESS(status) &&
           nfc->isNormalizedUTF8(icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())),
                                 status) &&
           U_SUCCESS(status);
}

std::string Utf8ToCp1251Text(std::string_view bytes) {
    // Put directly, "и" + U+0306 would lose its mark and come out as "и" instead of "й".
    if (!IsComposedUtf8(bytes)) {
        return Utf16ToCp1251(FromUtf8(bytes));
    }
    Cp1251Writer writer(bytes.size());
    const auto* units = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // The macro moves i past the whole sequence, so the loop has no step of its own; malformed
        // bytes come out as U+FFFD.
        U8_NEXT_OR_FFFD(units, i, length, c);
        writer.Put(static_cast<char32_t>(c));
    }
    return writer.Take();
}

// Windows-1251, KOI8-R and CP866 have no combining characters, so their text is composed as it
// is, and their letters are Windows-1251's: they go straight through a table of bytes.
std::string SingleByteToCp1251(std::string_view bytes, const std::array<char16_t, 128>& upper) {
    std::array<unsigned char, 256> direct{};  // the Windows-1251 byte, or 0 to ask the writer
    for (int b = 0; b < 0x100; ++b) {
        const char32_t c = b < 0x80 ? char32_t(b) : char32_t{upper[b - 0x80]};
        // Line breaks are left at 0 because PutMapped must not be given them; through Put, the
        // writer can make CR LF one carriage return. A letter maps directly: KOI8-R 0xC1 is "а",
        // stored as 0xE0.
        direct[b] = c == '\r' || c == '\n' ? 0 : UnicodeToCp1251(c);
    }
    Cp1251Writer writer(bytes.size());
    // Each round copies a run of direct bytes, then puts the one byte that stopped it. "да", CR,
    // LF, "но" gives runs of 2, 0 and 2, and the last one leaves nothing to put.
    while (!bytes.empty()) {
        const auto run = static_cast<std::size_t>(
            std::find_if(bytes.begin(), bytes.end(),
                         [&direct](char c) { return direct[static_cast<unsigned char>(c)] == 0; }) -
            bytes.begin());
        writer.PutMapped(bytes.substr(0, run), direct);
        bytes.remove_prefix(run);
        if (!bytes.empty()) {
            const auto b = static_cast<unsigned char>(bytes.front());
            writer.Put(b < 0x80 ? char32_t{b} : char32_t{upper[b - 0x80]});
            bytes.remove_prefix(1);
        }
    }
    return writer.Take();
}

}  // namespace

std::u16string TextToUtf16(std::string_view bytes, const DetectedEncoding& encoding) {
    // The min keeps the cut within the text, as remove_prefix past the end is undefined.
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

std::string DecodeToCp1251(std::string_view bytes, const DetectedEncoding& encoding) {
    switch (encoding.encoding) {
        case TextEncoding::kUtf8:
            return Utf8ToCp1251Text(bytes.substr(std::min(encoding.bomSize, bytes.size())));
        case TextEncoding::kKoi8R:
            // bomSize is not looked at for the single-byte pages, as DetectTextEncoding gives them
            // 0.
            return SingleByteToCp1251(bytes, UpperHalf(CyrillicCodePage::kKoi8R));
        case TextEncoding::kCp866:
            return SingleByteToCp1251(bytes, UpperHalf(CyrillicCodePage::kCp866));
        case TextEncoding::kAscii:
        case TextEncoding::kWindows1251:
            return SingleByteToCp1251(bytes, UpperHalf(CyrillicCodePage::kWindows1251));
        default:
            // The bytes are passed with their byte-order mark still on, because TextToUtf16
            // removes it; cutting it here too would lose the first characters.
            return Utf16ToCp1251(TextToUtf16(bytes, encoding));
    }
}
