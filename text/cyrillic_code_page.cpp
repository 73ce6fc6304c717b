#include "text/cyrillic_code_page.h"

#include <librcd.h>
#include <unicode/ucnv.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "text/cp1251.h"
#include "text/russian_letter_pairs.h"

namespace {

// Weights in nats, added to the letter pairs' log-probabilities.
constexpr double kPunctuation = -5.3;      // «, », —, …, №, a no-break space
constexpr double kOtherCharacter = -10.0;  // box drawing, symbols, unassigned bytes
constexpr double kOtherCyrillic = -8.0;    // і, ї, є, ґ, ў and the like
constexpr double kGluedToLatin = -8.0;     // a word of Cyrillic and Latin letters
constexpr double kCapitalised = -1.5;      // Слово
constexpr double kAllCapitals = -3.0;      // СЛОВО
constexpr double kMixedCase = -6.0;        // сЛОво

struct ByteInfo {
    enum class Kind : std::uint8_t { kLower, kUpper, kPunctuation, kOther };
    Kind kind = Kind::kOther;
    int letter = -1;  // а..я, ё as 0..32; -1 for a Cyrillic letter Russian lacks
};

std::array<char16_t, 128> IcuUpperHalf(const char* name) {
    std::array<char16_t, 128> table{};
    table.fill(u'\uFFFD');
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name, &status);
    if (U_FAILURE(status)) {
        return table;
    }
    for (int b = 0x80; b < 0x100; ++b) {
        const char byte = static_cast<char>(b);
        UChar out[4];
        status = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(converter, out, 4, &byte, 1, &status);
        if (U_SUCCESS(status) && n == 1 && out[0] != 0x1A) {  // 0x1A: ICU's "unassigned"
            table[b - 0x80] = out[0];
        }
    }
    ucnv_close(converter);
    return table;
}

std::array<char16_t, 128> Cp1251UpperHalf() {
    std::array<char16_t, 128> table{};
    for (int b = 0x80; b < 0x100; ++b) {
        table[b - 0x80] = static_cast<char16_t>(Cp1251ToUnicode(static_cast<unsigned char>(b)));
    }
    return table;
}

ByteInfo Classify(char16_t c) {
    ByteInfo info;
    if (c >= u'А' && c <= u'Я') {
        info.kind = ByteInfo::Kind::kUpper;
        info.letter = c - u'А';
    } else if (c >= u'а' && c <= u'я') {
        info.kind = ByteInfo::Kind::kLower;
        info.letter = c - u'а';
    } else if (c == u'Ё' || c == u'ё') {
        info.kind = c == u'Ё' ? ByteInfo::Kind::kUpper : ByteInfo::Kind::kLower;
        info.letter = 32;
    } else if ((c >= 0x0400 && c <= 0x045F) || c == u'Ґ' || c == u'ґ') {
        info.kind = c < 0x0430 ? ByteInfo::Kind::kUpper : ByteInfo::Kind::kLower;
    } else {
        constexpr std::u16string_view kCommon = u"«»—–…“”„‘’‚№°·•\u00A0";
        info.kind = kCommon.find(c) != std::u16string_view::npos ? ByteInfo::Kind::kPunctuation
                                                                 : ByteInfo::Kind::kOther;
    }
    return info;
}

std::array<ByteInfo, 128> ClassifyUpperHalf(CyrillicCodePage page) {
    std::array<ByteInfo, 128> infos{};
    const auto& table = UpperHalf(page);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        infos[i] = Classify(table[i]);
    }
    return infos;
}

// The one of three tables, one a code page, that belongs to the page.
template <typename Table>
const Table& OfPage(CyrillicCodePage page, const Table& windows1251, const Table& koi8r,
                    const Table& cp866) {
    switch (page) {
        case CyrillicCodePage::kKoi8R:
            return koi8r;
        case CyrillicCodePage::kCp866:
            return cp866;
        case CyrillicCodePage::kWindows1251:
            break;
    }
    return windows1251;
}

const std::array<ByteInfo, 128>& Infos(CyrillicCodePage page) {
    static const std::array<ByteInfo, 128> windows1251 =
        ClassifyUpperHalf(CyrillicCodePage::kWindows1251);
    static const std::array<ByteInfo, 128> koi8r = ClassifyUpperHalf(CyrillicCodePage::kKoi8R);
    static const std::array<ByteInfo, 128> cp866 = ClassifyUpperHalf(CyrillicCodePage::kCp866);
    return OfPage(page, windows1251, koi8r, cp866);
}

// The word being read: its Cyrillic letters so far, and what gives it away.
struct Word {
    int cyrillic = 0;
    int upper = 0;
    bool firstUpper = false;
    bool latin = false;
    int previous = kWordEdge;  // letter index, or the word's start
    int cost = 0;              // of its letter pairs, in half nats
    double other = 0;          // letters Russian lacks

    void AddLetter(const ByteInfo& info) {
        const bool isUpper = info.kind == ByteInfo::Kind::kUpper;
        firstUpper = cyrillic == 0 ? isUpper : firstUpper;
        ++cyrillic;
        upper += isUpper ? 1 : 0;
        if (info.letter < 0) {
            other += kOtherCyrillic;
            previous = kWordEdge;
            return;
        }
        cost += kRussianLetterPairCost[previous][info.letter];
        previous = info.letter;
    }

    void AddLatin() {
        latin = true;
        previous = kWordEdge;
    }

    // The word's score, and a fresh word begun.
    double Finish() {
        double score = 0;
        if (cyrillic > 0) {
            cost += kRussianLetterPairCost[previous][kWordEdge];
            score = -0.5 * cost + other;
            if (latin) score += kGluedToLatin;
            if (upper == 0) {
            } else if (upper == 1 && firstUpper) {
                score += kCapitalised;
            } else if (upper == cyrillic) {
                score += kAllCapitals;
            } else {
                score += kMixedCase;
            }
        }
        *this = Word{};
        return score;
    }
};

bool IsAsciiLetter(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

}  // namespace

const std::array<char16_t, 128>& UpperHalf(CyrillicCodePage page) {
    static const std::array<char16_t, 128> windows1251 = Cp1251UpperHalf();
    static const std::array<char16_t, 128> koi8r = IcuUpperHalf("KOI8-R");
    static const std::array<char16_t, 128> cp866 = IcuUpperHalf("IBM866");
    return OfPage(page, windows1251, koi8r, cp866);
}

double RussianScore(std::string_view sample, CyrillicCodePage page) {
    const auto& infos = Infos(page);
    double score = 0;
    Word word;
    for (const char c : sample) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            if (IsAsciiLetter(b)) {
                word.AddLatin();
            } else {
                score += word.Finish();
            }
            continue;
        }
        const ByteInfo& info = infos[b - 0x80];
        switch (info.kind) {
            case ByteInfo::Kind::kLower:
            case ByteInfo::Kind::kUpper:
                word.AddLetter(info);
                break;
            case ByteInfo::Kind::kPunctuation:
                score += word.Finish() + kPunctuation;
                break;
            case ByteInfo::Kind::kOther:
                score += word.Finish() + kOtherCharacter;
                break;
        }
    }
    return score + word.Finish();
}

namespace {

// A sample is short when its distinct words hold fewer bytes above 0x7F than this.
constexpr std::size_t kLongSample = 64;

// The distinct words of a sample, one space after each, and their bytes above 0x7F; given up
// once those reach kLongSample. A word is a run of letters, or of bytes above 0x7F.
struct DistinctWords {
    std::string text;
    std::size_t high = 0;
};

DistinctWords DistinctWordsOf(std::string_view sample) {
    DistinctWords words;
    std::unordered_set<std::string_view> seen;
    std::size_t start = 0;
    std::size_t high = 0;
    for (std::size_t i = 0; i <= sample.size() && words.high < kLongSample; ++i) {
        const auto b = i < sample.size() ? static_cast<unsigned char>(sample[i]) : 0;
        if (b >= 0x80 || IsAsciiLetter(b)) {
            high += b >= 0x80 ? 1 : 0;
            continue;
        }
        if (i > start && seen.insert(sample.substr(start, i - start)).second) {
            words.text.append(sample.substr(start, i - start)).push_back(' ');
            words.high += high;
        }
        start = i + 1;
        high = 0;
    }
    return words;
}

std::optional<CyrillicCodePage> PageOfLibrcd(std::string_view sample) {
    constexpr std::size_t kLibrcdBytes = 4096;  // a short sample's words fit many times over
    sample = sample.substr(0, kLibrcdBytes);
    switch (rcdGetRussianCharset(sample.data(), static_cast<int>(sample.size()))) {
        case RUSSIAN_CHARSET_WIN:
            return CyrillicCodePage::kWindows1251;
        case RUSSIAN_CHARSET_KOI:
            return CyrillicCodePage::kKoi8R;
        case RUSSIAN_CHARSET_ALT:
            return CyrillicCodePage::kCp866;
        default:
            return std::nullopt;  // UTF-8 or Latin: no vote
    }
}

bool ReadsAnyLetter(std::string_view sample, CyrillicCodePage page) {
    const auto& infos = Infos(page);
    for (const char c : sample) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && (infos[b - 0x80].kind == ByteInfo::Kind::kLower ||
                          infos[b - 0x80].kind == ByteInfo::Kind::kUpper)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ReadsAsPlainRussianWords(std::string_view sample, CyrillicCodePage page) {
    const auto& infos = Infos(page);
    int letters = 0;
    int upper = 0;
    bool firstUpper = false;
    for (std::size_t i = 0; i <= sample.size(); ++i) {
        const auto b = i < sample.size() ? static_cast<unsigned char>(sample[i]) : ' ';
        if (b < 0x80 && !IsAsciiLetter(b)) {
            if (upper > 0 && upper < letters && !(upper == 1 && firstUpper)) return false;
            letters = upper = 0;
            continue;
        }
        if (b < 0x80) return false;  // a Latin letter in the word
        const ByteInfo& info = infos[b - 0x80];
        if (info.letter < 0) return false;
        const bool isUpper = info.kind == ByteInfo::Kind::kUpper;
        firstUpper = letters == 0 ? isUpper : firstUpper;
        ++letters;
        upper += isUpper ? 1 : 0;
    }
    return true;
}

std::optional<CyrillicCodePage> GuessCyrillicCodePage(std::string_view sample,
                                                      std::optional<CyrillicCodePage> detected) {
    // uchardet's answer and the commonest code page tip a near balance, and no more than that.
    constexpr double kDetectedBonus = 1.0;
    constexpr double kWindows1251Bonus = 1.0;
    // A short sample's letter pairs differ by a few nats between code pages ("аб" in
    // Windows-1251 reads as "рс" in CP866, a little likelier), and the detectors are often
    // wrong on it: Windows-1251, the program's own format, stands unless the letter pairs and
    // librcd together say clearly otherwise. Most words of another code page differ by more;
    // some two- to four-letter ones do not, and read as Windows-1251.
    constexpr double kShortWindows1251Bonus = 9.0;
    constexpr double kLibrcdBonus = 2.0;
    // The least mean score per byte above 0x7F that still reads as Russian (or a language
    // close to it). Russian prose scores about -3; Latin-script text with accented letters
    // -10 or less; Greek or Hebrew, all letters too, about -6, so a long sample must do
    // better than that.
    constexpr double kPlausibleShort = -9.0;
    constexpr double kPlausibleLong = -5.5;

    const DistinctWords words = DistinctWordsOf(sample);
    const bool isShort = words.high < kLongSample;
    const std::optional<CyrillicCodePage> librcd =
        isShort && words.high > 0 ? PageOfLibrcd(sample) : std::nullopt;
    std::size_t high = words.high;
    if (isShort) {
        sample = words.text;
    } else {
        high = 0;
        for (const char c : sample) {
            high += static_cast<unsigned char>(c) >= 0x80 ? 1 : 0;
        }
    }
    if (high == 0) {
        return std::nullopt;
    }
    // Two or three letters are an open choice: Windows-1251 takes it whenever it reads them as
    // a plain Russian word.
    if (isShort && high <= kTinySampleHighBytes &&
        ReadsAsPlainRussianWords(sample, CyrillicCodePage::kWindows1251)) {
        return CyrillicCodePage::kWindows1251;
    }
    const bool anyLetter = ReadsAnyLetter(sample, CyrillicCodePage::kWindows1251) ||
                           ReadsAnyLetter(sample, CyrillicCodePage::kKoi8R) ||
                           ReadsAnyLetter(sample, CyrillicCodePage::kCp866);
    std::optional<CyrillicCodePage> best;
    double bestScore = 0;
    double bestWeighted = 0;
    for (const auto page :
         {CyrillicCodePage::kWindows1251, CyrillicCodePage::kKoi8R, CyrillicCodePage::kCp866}) {
        // Symbols alone ("ъ ь ы э" in Windows-1251 is "· № √ ¤" in CP866) are no reading of
        // a short text that has letters in another code page.
        if (isShort && anyLetter && !ReadsAnyLetter(sample, page)) {
            continue;
        }
        const double score = RussianScore(sample, page);
        const double windows1251Bonus = isShort ? kShortWindows1251Bonus : kWindows1251Bonus;
        const double weighted =
            score + (page == CyrillicCodePage::kWindows1251 ? windows1251Bonus : 0) +
            (detected == page ? kDetectedBonus : 0) + (librcd == page ? kLibrcdBonus : 0);
        if (!best || weighted > bestWeighted) {
            best = page;
            bestScore = score;
            bestWeighted = weighted;
        }
    }
    const double floor = isShort ? kPlausibleShort : kPlausibleLong;
    if (!best || bestScore / static_cast<double>(high) < floor) {
        return std::nullopt;
    }
    return best;
}

bool ReadsAsCyrillicBesideLatin(std::string_view sample) {
    const auto& infos = Infos(CyrillicCodePage::kWindows1251);
    bool any = false;
    for (std::size_t i = 0; i < sample.size();) {
        if (static_cast<unsigned char>(sample[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < sample.size() && static_cast<unsigned char>(sample[end]) >= 0x80) {
            if (infos[static_cast<unsigned char>(sample[end]) - 0x80].kind ==
                ByteInfo::Kind::kOther) {
                return false;
            }
            ++end;
        }
        const bool latinBefore = i > 0 && IsAsciiLetter(static_cast<unsigned char>(sample[i - 1]));
        const bool latinAfter =
            end < sample.size() && IsAsciiLetter(static_cast<unsigned char>(sample[end]));
        if ((latinBefore && latinAfter) || ((latinBefore || latinAfter) && end - i == 1)) {
            return false;
        }
        any = true;
        i = end;
    }
    return any;
}
