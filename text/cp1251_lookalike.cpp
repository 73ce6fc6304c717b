#include "text/cp1251_lookalike.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "text/cp1251.h"

namespace {

// Windows-1251's characters lie below U+2200 (the last is U+2122, the trade mark sign).
constexpr char32_t kTableEnd = 0x2200;

// The Windows-1251 byte of each code point below kTableEnd; 0 where there is none.
const std::array<unsigned char, kTableEnd>& Cp1251Table() {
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

// The Windows-1251 byte of a character; 0 where there is none (and for U+0000).
unsigned char Cp1251Byte(char32_t c) {
    static const std::array<unsigned char, kTableEnd>& table = Cp1251Table();
    return c < kTableEnd ? table[c] : 0;
}

// The text in composed form, in `composed` when it is not composed already (most text is).
std::u16string_view Composed(std::u16string_view text, icu::UnicodeString& composed) {
    const icu::UnicodeString alias(false, text.data(), static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || nfc->spanQuickCheckYes(alias, status) == alias.length()) {
        return text;
    }
    composed = nfc->normalize(alias, status);
    if (U_FAILURE(status)) {
        return text;
    }
    return {composed.getBuffer(), static_cast<std::size_t>(composed.length())};
}

// Marks and format characters cannot be typed and are not missed when left out: an acute
// marking stress in Russian, a zero-width space, a byte-order mark inside the text.
bool IsDropped(UChar32 c) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR;
}

// ICU's Latin-ASCII transliterator, made on first need (it takes tens of milliseconds); null
// when ICU cannot make it.
const icu::Transliterator* LatinAscii() {
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return transliterator.get();
}

// Latin-ASCII touches only Latin letters and characters common to all scripts (punctuation,
// symbols, digits); for CJK, Greek, Arabic and the rest it can do nothing.
bool LatinAsciiMayHelp(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    return U_SUCCESS(status) &&
           (script == USCRIPT_LATIN || script == USCRIPT_COMMON || script == USCRIPT_INHERITED);
}

}  // namespace

// Plain look-alikes, in Windows-1251, of the characters it lacks.
//
// Latin-ASCII maps one character at a time: its one rule with context drops marks after a
// Latin letter, which composing the text and dropping leftover marks already do. So a run of
// such characters is done character by character, each distinct one transliterated once and
// remembered; a long run of them costs a lookup each, not a pass of the transliterator.
class Cp1251Writer::LookAlikes {
  public:
    const std::string& Of(char32_t c) {
        if (c == last_) {
            return *lastFound_;
        }
        auto found = known_.find(c);
        if (found == known_.end()) {
            found = known_.emplace(c, Find(static_cast<UChar32>(c))).first;
        }
        last_ = c;
        lastFound_ = &found->second;
        return found->second;
    }

  private:
    static std::string Find(UChar32 c) {
        const icu::Transliterator* transliterator = LatinAscii();
        if (transliterator == nullptr || !LatinAsciiMayHelp(c)) {
            return "?";
        }
        icu::UnicodeString text(c);
        transliterator->transliterate(text);
        if (text.isEmpty() || text == icu::UnicodeString(c)) {
            return "?";
        }
        std::string out;
        for (int32_t i = 0; i < text.length();) {
            UChar32 r = 0;
            U16_NEXT(text.getBuffer(), i, text.length(), r);
            const unsigned char b = Cp1251Byte(static_cast<char32_t>(r));
            out.push_back(b != 0 || r == 0 ? static_cast<char>(b) : '?');
        }
        return out;
    }

    std::unordered_map<char32_t, std::string> known_;
    char32_t last_ = 0;  // never a character that needs a look-alike
    const std::string* lastFound_ = nullptr;
};

Cp1251Writer::Cp1251Writer(std::size_t expectedSize) { out_.reserve(expectedSize); }

Cp1251Writer::~Cp1251Writer() = default;

void Cp1251Writer::PutMapped(std::string_view bytes, const std::array<unsigned char, 256>& table) {
    if (bytes.empty()) {
        return;
    }
    const std::size_t start = out_.size();
    out_.resize(start + bytes.size());
    std::transform(
        bytes.begin(), bytes.end(), out_.begin() + static_cast<std::ptrdiff_t>(start),
        [&table](char c) { return static_cast<char>(table[static_cast<unsigned char>(c)]); });
    afterCr_ = false;
}

void Cp1251Writer::PutOther(char32_t c) {
    const bool cr = c == '\r';
    if (c == '\n' && afterCr_) {
        // the second half of CR LF
    } else if (c == '\r' || c == '\n' || c == 0x2028 || c == 0x2029 || c == 0x85) {
        out_.push_back('\r');
    } else if (const unsigned char b = Cp1251Byte(c); b != 0) {
        out_.push_back(static_cast<char>(b));
    } else if (!IsDropped(static_cast<UChar32>(c))) {
        if (!lookAlikes_) {
            lookAlikes_ = std::make_unique<LookAlikes>();
        }
        out_ += lookAlikes_->Of(c);
    }
    afterCr_ = cr;
}

std::string Utf16ToCp1251(std::u16string_view text) {
    icu::UnicodeString storage;
    const std::u16string_view composed = Composed(text, storage);
    const char16_t* units = composed.data();
    const auto length = static_cast<int32_t>(composed.size());
    Cp1251Writer writer(composed.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(units, i, length, c);
        writer.Put(static_cast<char32_t>(c));
    }
    return writer.Take();
}
