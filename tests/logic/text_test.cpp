/*
 * Checks the text helpers: Windows-1251 conversion and letter case, Russian plural forms, loading
 * of text files, and the writing and reading of numbers. Text goes from raw file bytes to
 * Windows-1251 with carriage returns as line breaks, while error messages must come out as UTF-8.
 * ScopedLocale switches the C library's locale for the load-error and number tests, whose results
 * must not depend on it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/temp_dir.h"
#include "text/cp1251.h"
#include "text/number_format.h"
#include "text/russian_plural.h"
#include "text/text_file.h"
#include "text/utf8_message.h"

namespace {

TEST(Cp1251, EveryByteRoundTripsThroughUnicode) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) continue;  // unassigned in Windows-1251
        const auto byte = static_cast<unsigned char>(b);
        // Since each byte must come back as itself, the round trip also proves that no two of them
        // share a code point.
        EXPECT_EQ(UnicodeToCp1251(Cp1251ToUnicode(byte)), byte) << b;
    }
    EXPECT_EQ(Utf8ToCp1251("Ёж ё №"), "\xA8\xE6 \xB8 \xB9");
    // One question mark stands for one character, not one byte: the two characters here take six
    // bytes in UTF-8.
    EXPECT_EQ(Utf8ToCp1251("日本"), "??");
    // 0xC3 opens a two-byte sequence, but 0x28 cannot continue it. Only the broken lead byte
    // becomes a question mark; the parenthesis is kept.
    EXPECT_EQ(Utf8ToCp1251("\xC3\x28"), "?(");
    EXPECT_EQ(Cp1251ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
}

TEST(Cp1251, LettersHaveTheirOtherCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"Z", "z"}, {"z", "z"}, {"А", "а"}, {"Я", "я"}, {"я", "я"},
        {"Ё", "ё"}, {"Ў", "ў"}, {"Ґ", "ґ"}, {"І", "і"}, {"Ђ", "ђ"},
        {"Џ", "џ"}, {"_", "_"}, {"1", "1"}, {"№", "№"}, {"«", "«"},
    };
    for (const auto& [upper, lower] : cases) {
        const std::string byte = Utf8ToCp1251(upper);
        ASSERT_EQ(byte.size(), 1u) << upper;
        EXPECT_EQ(Cp1251ToUtf8(std::string(
                      1, static_cast<char>(Cp1251Lower(static_cast<unsigned char>(byte[0]))))),
                  lower)
            << upper;
    }
    // Every byte's lower case is a letter of the same alphabet or the byte itself, and the
    // upper case undoes it: a byte changed by one is changed back by the other.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(Cp1251Lower(Cp1251Lower(byte)), Cp1251Lower(byte)) << b;
        // Only bytes that change are checked. For a letter already small, such as я, the lower
        // case is the byte itself and the upper case would give Я, not the byte started from.
        if (Cp1251Lower(byte) != byte) {
            EXPECT_EQ(Cp1251Upper(Cp1251Lower(byte)), byte) << b;
        }
        if (Cp1251Upper(byte) != byte) {
            EXPECT_EQ(Cp1251Lower(Cp1251Upper(byte)), byte) << b;
        }
    }
    // The loop above would also pass if both functions returned their argument unchanged. Counting
    // the bytes that Cp1251Upper changes, 73 in all, rules that out.
    int upperChanges = 0;
    for (int b = 0; b < 256; ++b) upperChanges += Cp1251Upper(static_cast<unsigned char>(b)) != b;
    EXPECT_EQ(upperChanges, 26 + 32 + 14 + 1) << "a..z, а..я, ё ђ ѓ є ѕ і ї ј љ њ ћ ќ ў џ, ґ";
}

TEST(RussianPlural, TheFormFollowsTheLastTwoDigits) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "раз"},   {1, "раз"},   {2, "раза"},   {4, "раза"},    {5, "раз"},      {11, "раз"},
        {12, "раз"},  {14, "раз"},  {20, "раз"},   {21, "раз"},    {22, "раза"},    {101, "раз"},
        {111, "раз"}, {112, "раз"}, {123, "раза"}, {4863, "раза"}, {10'001, "раз"}, {-3, "раза"},
    };
    for (const auto& [n, form] : cases) {
        EXPECT_EQ(RussianPlural(n, "раз", "раза", "раз"), form) << n;
    }
    // The first and third forms of «раз» are the same word, so the table above cannot tell them
    // apart. «занятие» has three different forms: 31 takes the first, 3 the second, and 11 the
    // third although it ends in 1.
    const std::pair<std::int64_t, const char*> runs[] = {
        {1, "занятие"}, {3, "занятия"}, {7, "занятий"}, {11, "занятий"}, {31, "занятие"}};
    for (const auto& [n, form] : runs) {
        EXPECT_EQ(RussianPlural(n, "занятие", "занятия", "занятий"), form) << n;
    }
}

TEST(TextFile, DecodesUtf8AndWindows1251AndEveryLineBreak) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // Only CR LF counts as a pair. In "blank lines" LF, LF, CR LF and CR therefore make four
    // breaks, while LF CR makes two. The arrow has no Windows-1251 form but is spelled out as
    // "->"; 日 has no such spelling and becomes a question mark.
    const Case cases[] = {
        {"ascii with CR LF", "ab\r\ncd\r\n", "ab\rcd\r"},
        {"LF", "ab\ncd", "ab\rcd"},
        {"old Mac CR", "ab\rcd", "ab\rcd"},
        {"blank lines", "a\n\n\r\n\rb", "a\r\r\r\rb"},
        {"LF CR is two breaks", "a\n\rb", "a\r\rb"},
        {"UTF-8 Russian", "Мир\nдом", "\xCC\xE8\xF0\r\xE4\xEE\xEC"},
        {"UTF-8 with BOM", "\xEF\xBB\xBFЖук", "\xC6\xF3\xEA"},
        {"BOM on ASCII",
         "\xEF\xBB\xBF"
         "abc",
         "abc"},
        {"no Windows-1251 form", "a→b 日", "a->b ?"},
        {"Windows-1251 taken as it is", "\xCC\xE8\xF0 \xE4\xEE\xEC", "\xCC\xE8\xF0 \xE4\xEE\xEC"},
        {"tabs stay", "a\tb", "a\tb"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeTextFile(c.bytes), c.expected) << c.name;
    }
}

TEST(TextFile, UnreadableOrHugeFilesRaiseAClearMessage) {
    TempDir dir;
    WriteFile(dir / "ok.txt", "hi\n");
    EXPECT_EQ(LoadTextFile(dir / "ok.txt"), "hi\r");
    EXPECT_THROW(LoadTextFile(dir / "missing.txt"), UserMessage);
    EXPECT_THROW(LoadTextFile(dir.path()), std::runtime_error);
    { std::ofstream big(dir / "big.txt", std::ios::binary); }
    // The block above closes the stream before the file is resized. Growing it this way needs no
    // content written, and one byte over the limit is enough for a refusal.
    std::filesystem::resize_file(dir / "big.txt", kMaxTextFileBytes + 1);
    try {
        LoadTextFile(dir / "big.txt");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("big.txt"), std::string::npos);
    }
}

// The C library's locale for one test, as the program's setlocale would set it; restored after.
// LANGUAGE is cleared because it would choose the language of the system's messages instead.
class ScopedLocale {
  public:
    // With a null name setlocale only reports the current locale. The result is copied because a
    // later setlocale call may overwrite the C library's string.
    explicit ScopedLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
        if (const char* language = std::getenv("LANGUAGE")) {
            language_ = language;
            ::unsetenv("LANGUAGE");
        }
        // For a locale that is not installed setlocale returns null and changes nothing, so the
        // test would go on in the old locale; callers must check active() first.
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() {
        std::setlocale(LC_ALL, saved_.c_str());
        // Set again only if it was set before, so that a variable that was absent does not come
        // back as an empty one.
        if (language_) ::setenv("LANGUAGE", language_->c_str(), 1);
    }
    // A copy would restore the locale at its own end, while the original was still in use.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    bool active() const { return active_; }

  private:
    std::string saved_;
    std::optional<std::string> language_;
    bool active_ = false;
};

std::string LoadError(const std::string& path) {
    try {
        LoadTextFile(path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // Reached only when no error was raised. The text contains none of the parts looked for, so an
    // unexpected success fails the check and shows up in its output.
    return "(loaded)";
}

TEST(TextFile, EveryLoadErrorIsReadableUtf8UnderARussianLocale) {
    TempDir dir;
    WriteFile(dir / "note.txt", "hi\n");
    WriteFile(dir / "empty.txt", "");
    WriteFile(dir / "bom.txt", "\xEF\xBB\xBF");
    // The length is given because the data contains NULs, at which a plain literal would end. E is
    // written as \x45 since a bare E after \x7F would be read as another hex digit.
    WriteFile(dir / "program", std::string("\x7F\x45LF\x02\x01\x01\0\0\0\0\0", 12));
    { std::ofstream big(dir / "big.txt", std::ios::binary); }
    std::filesystem::resize_file(dir / "big.txt", kMaxTextFileBytes + 1);
    struct Case {
        const char* name;
        std::string path;
        std::vector<std::string> parts;  // each must be in the message
    };
    // The byte 0xFF cannot occur in UTF-8, so the message must show the replacement character
    // U+FFFD in its place, whose bytes are EF BF BD.
    const Case cases[] = {
        // The parent is a file, so even root gets ENOTDIR: "Это не каталог".
        {"system error", dir / "note.txt/inner.txt", {"Не удалось открыть", "note.txt", "каталог"}},
        {"missing, name not UTF-8", dir / "\xFF\xCC\xE8\xF0.txt", {"\xEF\xBF\xBD", ".txt"}},
        {"folder", dir.path(), {"папка", dir.path()}},
        {"empty file", dir / "empty.txt", {"пуст", "empty.txt"}},
        {"nothing but a byte-order mark", dir / "bom.txt", {"пуст", "bom.txt"}},
        {"binary", dir / "program", {"двоичные", "program"}},
        {"too big", dir / "big.txt", {"16 МБ", "big.txt"}},
    };
    // The C library words its errors in the locale's own charset. Under KOI8-R those bytes are not
    // UTF-8, so this locale fails if the system's text is passed on unconverted.
    for (const char* locale : {"ru_RU.UTF-8", "ru_RU.KOI8-R"}) {
        const ScopedLocale scoped(locale);
        if (!scoped.active()) {
            // A missing locale is a failure, not a silent skip, and the loop still goes on to the
            // next one.
            ADD_FAILURE() << locale << " is not installed (locales-all)";
            continue;
        }
        for (const auto& c : cases) {
            const std::string message = LoadError(c.path);
            EXPECT_TRUE(IsValidUtf8(message)) << locale << ", " << c.name << ": " << message;
            for (const auto& part : c.parts) {
                EXPECT_NE(message.find(part), std::string::npos)
                    << locale << ", " << c.name << ": " << message << " lacks " << part;
            }
        }
    }
}

TEST(CutText, OneDigitAfterTheLocalesSeparator) {
    struct Case {
        double value;
        char separator;
        const char* expected;
    };
    // Digits are dropped, not rounded: 99.99 gives 99,9 instead of 100, and -3.75 gives -3,7,
    // towards zero. A whole number gets no separator.
    const Case cases[] = {
        {55.375, ',', "55,3"}, {8.25, ',', "8,2"},    {120, ',', "120"}, {200, ',', "200"},
        {55.375, '.', "55.3"}, {1.0 / 3, '.', "0.3"}, {0, ',', "0"},     {99.99, ',', "99,9"},
        {2.5, '.', "2.5"},     {-3.75, ',', "-3,7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutNumberText(c.value, c.separator), c.expected) << c.value;
    }
}

// A lesson's figures are computed, cut, stored and read back alike whatever locale the program
// runs in; only the separator asked for appears.
TEST(NumberFormat, TheSameFiguresInEveryLocale) {
    struct Shown {
        double value;
        char separator;
        const char* full;
        const char* cut;
    };
    // The sum 0.1 + 0.2 is slightly more than 0.3 as a double, and the full form must not show
    // that tail. "1E+20" has no separator, so there is nothing to cut.
    const Shown shown[] = {
        {993.377483443709, '.', "993.377483443709", "993.3"},
        {993.377483443709, ',', "993,377483443709", "993,3"},
        {113.86, ',', "113,86", "113,8"},
        {120, ',', "120", "120"},
        {-3.75, ',', "-3,75", "-3,7"},
        {0.1 + 0.2, '.', "0.3", "0.3"},
        {1e20, '.', "1E+20", "1E+20"},
        {1.5e-5, ',', "1,5E-05", "1,5"},
    };
    struct Read {
        const char* text;
        std::optional<double> stored;  // as the settings file's reals are read
        std::optional<double> comma;   // as StrToFloat reads it with ","
    };
    // Stored reals accept a comma or a point, StrToFloat only the separator it is given, so
    // "113.8" is read by the first and refused by the second. Both refuse trailing spaces, "inf"
    // and 1E400, which overflows a double.
    const Read reads[] = {
        {"113,8", 113.8, 113.8},
        {"113.8", 113.8, std::nullopt},
        {"1,5E-05", 1.5e-5, 1.5e-5},
        {"-0,5", -0.5, -0.5},
        {"120", 120, 120},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"1,2,3", std::nullopt, std::nullopt},
        {"12 ", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"1E400", std::nullopt, std::nullopt},
    };
    for (const char* locale :
         {"ru_RU.UTF-8", "uk_UA.UTF-8", "ru_RU.CP1251", "de_DE.UTF-8", "en_US.UTF-8", "C"}) {
        const ScopedLocale scoped(locale);
        if (!scoped.active()) {
            ADD_FAILURE() << locale << " is not installed (locales-all)";
            continue;
        }
        for (const auto& c : shown) {
            EXPECT_EQ(FloatToStr(c.value, c.separator), c.full) << locale << ", " << c.value;
            EXPECT_EQ(CutNumberText(c.value, c.separator), c.cut) << locale << ", " << c.value;
        }
        // Compared exactly: the cut value must be the same double as the literal 993.3, not merely
        // close to it.
        EXPECT_EQ(CutNumber(993.377483443709), 993.3) << locale;
        EXPECT_EQ(CutNumber(55.375), 55.3) << locale;
        for (const auto& r : reads) {
            EXPECT_EQ(ReadStoredReal(r.text), r.stored) << locale << ", " << r.text;
            // Stays empty when StrToFloat throws, so a refusal and a value are both checked by the
            // one comparison below.
            std::optional<double> comma;
            try {
                comma = StrToFloat(r.text, ',');
            } catch (const UserMessage& e) {
                EXPECT_EQ(e.what(),
                          "'" + std::string(r.text) + "' is not a valid floating point value");
            }
            EXPECT_EQ(comma, r.comma) << locale << ", " << r.text;
        }
        EXPECT_EQ(StrToFloat("113.8", '.'), 113.8) << locale;
    }
}

}  // namespace
