#include "text/text_encoding.h"

#include <uchardet/uchardet.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>

#include "text/cyrillic_code_page.h"
#include "text/utf8_sequence.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::size_t kUtf16SniffBytes = 4096;
// The detector's sample starts a little before the first byte above 0x7F, which may come late
// in a file that is mostly English.
constexpr std::size_t kLeadIn = 1024;
// uchardet takes some 100 ns a byte; its answer is settled long before this.
constexpr std::size_t kDetectorBytes = 64u << 10;
constexpr std::ptrdiff_t kShortSampleHighBytes = 64;

unsigned Byte(char c) { return static_cast<unsigned char>(c); }

// A control character has no place in a text to type; tab, line breaks and form feed do.
bool IsControl(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
}

// Text has no NULs and few control characters: at most one in twenty. A DOS end-of-file mark
// (Ctrl+Z) at the very end is no sign of a binary file.
class ControlCount {
  public:
    // False once `c` shows the text is binary.
    bool Add(char32_t c) {
        if (c == 0) return false;
        ++total_;
        lastWasEof_ = c == 0x1A;
        controls_ += IsControl(c) ? 1 : 0;
        return true;
    }
    bool TooMany() const { return (controls_ - (lastWasEof_ ? 1 : 0)) * 20 > total_; }

  private:
    std::size_t total_ = 0;
    std::size_t controls_ = 0;
    bool lastWasEof_ = false;
};

bool LooksBinary(std::string_view head) {
    ControlCount count;
    for (const char c : head) {
        if (!count.Add(Byte(c))) return true;
    }
    return count.TooMany();
}

bool Utf16LooksBinary(std::string_view head, bool littleEndian) {
    ControlCount count;
    for (std::size_t i = 0; i + 1 < head.size(); i += 2) {
        const unsigned first = Byte(head[i]);
        const unsigned second = Byte(head[i + 1]);
        if (!count.Add(littleEndian ? first | second << 8 : first << 8 | second)) return true;
    }
    return count.TooMany();
}

// UTF-16 of Latin, Cyrillic or Greek script has a high byte of 0 to 5 in nearly every pair (0
// for ASCII, 4 for Cyrillic), and the low byte mostly above that. Single-byte text has no such
// bytes at all, as they are control characters; binary data that has them is refused once
// read as UTF-16, for the NULs and controls it gives.
std::optional<TextEncoding> SniffUtf16(std::string_view bytes) {
    const std::size_t n = std::min(bytes.size(), kUtf16SniffBytes) & ~std::size_t{1};
    std::size_t lowInEven = 0;
    std::size_t lowInOdd = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        lowInEven += Byte(bytes[i]) <= 5 ? 1 : 0;
        lowInOdd += Byte(bytes[i + 1]) <= 5 ? 1 : 0;
    }
    const std::size_t pairs = n / 2;
    if (pairs == 0 || std::max(lowInEven, lowInOdd) * 5 < pairs * 3) {
        return std::nullopt;
    }
    return lowInOdd >= lowInEven ? TextEncoding::kUtf16Le : TextEncoding::kUtf16Be;
}

DetectedEncoding Utf16(std::string_view head, TextEncoding encoding, std::size_t bomSize) {
    if (Utf16LooksBinary(head.substr(bomSize), encoding == TextEncoding::kUtf16Le)) {
        return {TextEncoding::kBinary, 0, {}};
    }
    return {encoding, bomSize, {}};
}

// Well-formed UTF-8 but for rare slips: at least eight good multi-byte sequences for every bad
// byte, say from a text pasted in another encoding. A sequence cut by the sample's end is no
// slip.
bool IsMostlyUtf8(std::string_view s, bool cutAtEnd) {
    std::size_t good = 0;
    std::size_t bad = 0;
    while (!s.empty()) {
        const std::size_t n = Utf8SequenceLength(s);
        if (n == 0) {
            if (cutAtEnd && s.size() < 4 && Byte(s[0]) >= 0xC2) break;
            ++bad;
            s.remove_prefix(1);
            continue;
        }
        good += n > 1 ? 1 : 0;
        s.remove_prefix(n);
    }
    return good > 0 && bad * 8 <= good;
}

// A tiny sample that is well-formed UTF-8 of no Cyrillic letter ("Ÿ") but a plain Russian word
// in Windows-1251 ("Её"): Windows-1251 takes the open choice. UTF-8's Cyrillic letters start
// with 0xD0 to 0xD4.
bool TinyRussianRatherThanUtf8(std::string_view sample) {
    std::size_t high = 0;
    for (const char c : sample) {
        if (Byte(c) >= 0xD0 && Byte(c) <= 0xD4) return false;
        high += Byte(c) >= 0x80 ? 1 : 0;
    }
    return high <= kTinySampleHighBytes &&
           ReadsAsPlainRussianWords(sample, CyrillicCodePage::kWindows1251);
}

std::string DetectorCharset(std::string_view sample) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), &uchardet_delete);
    sample = sample.substr(0, kDetectorBytes);
    if (!detector || uchardet_handle_data(detector.get(), sample.data(), sample.size()) != 0) {
        return {};
    }
    uchardet_data_end(detector.get());
    const char* name = uchardet_get_charset(detector.get());
    return name != nullptr ? name : "";
}

std::optional<CyrillicCodePage> CyrillicByName(const std::string& charset) {
    if (charset == "WINDOWS-1251") return CyrillicCodePage::kWindows1251;
    if (charset == "KOI8-R") return CyrillicCodePage::kKoi8R;
    if (charset == "IBM866") return CyrillicCodePage::kCp866;
    return std::nullopt;
}

TextEncoding EncodingOf(CyrillicCodePage page) {
    switch (page) {
        case CyrillicCodePage::kKoi8R:
            return TextEncoding::kKoi8R;
        case CyrillicCodePage::kCp866:
            return TextEncoding::kCp866;
        case CyrillicCodePage::kWindows1251:
            break;
    }
    return TextEncoding::kWindows1251;
}

bool IcuConverts(const std::string& charset) {
    if (charset.empty() || charset == "ASCII") return false;
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(charset.c_str(), &status);
    ucnv_close(converter);
    return U_SUCCESS(status);
}

// Few enough bytes above 0x7F that the detectors may take Russian for something else.
bool IsShort(std::string_view sample) {
    return std::count_if(sample.begin(), sample.end(), [](char c) { return Byte(c) >= 0x80; }) <
           kShortSampleHighBytes;
}

DetectedEncoding SingleByte(std::string_view sample) {
    const std::string charset = DetectorCharset(sample);
    const std::optional<CyrillicCodePage> named = CyrillicByName(charset);
    if (const auto page = GuessCyrillicCodePage(sample, named)) {
        return {EncodingOf(*page), 0, {}};
    }
    if (named) {
        return {EncodingOf(*named), 0, {}};
    }
    // A few Cyrillic letters beside Latin ones look Western to uchardet ("abаб" as "abaa").
    if (IcuConverts(charset) && !(IsShort(sample) && ReadsAsCyrillicBesideLatin(sample))) {
        return {TextEncoding::kOther, 0, charset};
    }
    return {TextEncoding::kWindows1251, 0, {}};
}

}  // namespace

DetectedEncoding DetectTextEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        return {TextEncoding::kUtf8, kUtf8Bom.size(), {}};
    }
    const std::string_view head = bytes.substr(0, kDetectionSampleBytes);
    if (head.starts_with(kUtf16LeBom)) {
        return Utf16(head, TextEncoding::kUtf16Le, kUtf16LeBom.size());
    }
    if (head.starts_with(kUtf16BeBom)) {
        return Utf16(head, TextEncoding::kUtf16Be, kUtf16BeBom.size());
    }
    if (const auto utf16 = SniffUtf16(head)) {
        return Utf16(head, *utf16, 0);
    }
    if (LooksBinary(head)) {
        return {TextEncoding::kBinary, 0, {}};
    }
    const auto high =
        std::find_if(bytes.begin(), bytes.end(), [](char c) { return Byte(c) >= 0x80; });
    if (high == bytes.end()) {
        return {TextEncoding::kAscii, 0, {}};
    }
    const auto first = static_cast<std::size_t>(high - bytes.begin());
    const std::size_t start = first - std::min(first, kLeadIn);
    const std::string_view sample = bytes.substr(start, kDetectionSampleBytes);
    if (IsMostlyUtf8(sample, start + sample.size() < bytes.size()) &&
        !TinyRussianRatherThanUtf8(sample)) {
        return {TextEncoding::kUtf8, 0, {}};
    }
    return SingleByte(sample);
}
