#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fakes/temp_dir.h"
#include "text/cp1251.h"
#include "text/text_encoding.h"
#include "text/text_file.h"

using namespace std::string_literals;

namespace {

// `utf8` in another encoding, as the C library's iconv writes it.
std::string Encode(std::string_view utf8, const char* encoding) {
    const iconv_t cd = ::iconv_open(encoding, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << encoding;
    std::string in(utf8);
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    EXPECT_NE(::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1))
        << encoding << ": " << utf8;
    ::iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// What the typist gets for a UTF-8 text: a line feed becomes the Enter key's carriage return.
std::string Typed(std::string_view utf8) {
    std::string typed = Utf8ToCp1251(utf8);
    std::replace(typed.begin(), typed.end(), '\n', '\r');
    return typed;
}

constexpr std::string_view kSentence =
    "Съешь же ещё этих мягких французских булок, да выпей чаю. В чащах юга жил бы цитрус? Да, "
    "но фальшивый экземпляр!";

TEST(TextEncoding, RussianInEveryEncodingReadsBack) {
    struct Case {
        const char* encoding;
        std::string_view text;
        std::string prefix = {};  // a byte-order mark
    };
    const Case cases[] = {
        {"UTF-8", kSentence},
        {"UTF-8", "Да, конечно."},
        {"WINDOWS-1251", kSentence},
        {"WINDOWS-1251", "Привет, мир"},
        {"WINDOWS-1251", "дом"},
        {"WINDOWS-1251", "Тише едешь — дальше будешь. №5 «Ёлка»"},
        // The detector takes capitals in Windows-1251 for KOI8-R, where they are small letters.
        {"WINDOWS-1251", "ВНИМАНИЕ! ВСЕМ ПОСТАМ!"},
        {"KOI8-R", kSentence},
        {"KOI8-R", "Мама мыла раму"},
        {"KOI8-R", "Хорошо"},
        {"IBM866", kSentence},
        {"IBM866", "Тише едешь"},
        {"IBM866", "Да"},
        {"UTF-16LE", kSentence, "\xFF\xFE"},
        {"UTF-16BE", kSentence, "\xFE\xFF"},
        {"UTF-16LE", kSentence},
        {"UTF-16BE", kSentence},
        {"UTF-16LE", "Ёж"},
        {"UTF-16BE", "Ёж"},
        {"UTF-16LE", "test"},
        {"UTF-16LE", "test", "\xFF\xFE"},
    };
    for (const auto& c : cases) {
        const std::string bytes = c.prefix + Encode(c.text, c.encoding);
        EXPECT_EQ(DecodeTextFile(bytes), Typed(c.text)) << c.encoding << ": " << c.text;
    }
}

// Two letters to two lines: too little for the detectors to be sure. Where the bytes leave the
// choice open, Windows-1251 wins; where they are clear, the code page they are in.
TEST(TextEncoding, ShortTextsReadBack) {
    struct Case {
        const char* encoding;
        std::string_view text;
        std::string prefix = {};  // a byte-order mark
    };
    const Case cases[] = {
        // Windows-1251 read as CP866 ("рс ту"), KOI8-R ("чы"), symbols of CP866 ("· № √ ¤")
        // or, beside Latin letters, as a Western code page ("abaa").
        {"WINDOWS-1251", "аб вг"},
        {"WINDOWS-1251", "аб 1\nаб 2\nаб 3\nаб 4\nаб 5\nаб 6\nаб 7\nаб 8\nаб 9\nаб 10"},
        {"WINDOWS-1251", "аб"},
        {"WINDOWS-1251", "ЮЩ"},
        {"WINDOWS-1251", "ъ ь ы э"},
        {"WINDOWS-1251", "abаб"},
        {"WINDOWS-1251", "ok да"},
        {"WINDOWS-1251", "хлеб"},
        {"WINDOWS-1251", "Да"},
        {"WINDOWS-1251", "Привет!\nКак дела?"},
        // Capitals, Ё and a letter doubled: taken for KOI8-R ("иц", "во", "фф") or a Western
        // page ("Y") by the letter pairs or the detectors.
        {"WINDOWS-1251", "Ёж"},
        {"WINDOWS-1251", "Её"},
        {"WINDOWS-1251", "ЧП"},
        {"WINDOWS-1251", "ЖЖ"},
        {"KOI8-R", "Да"},
        {"KOI8-R", "Привет"},
        {"KOI8-R", "Мама мыла раму,\nпапа пил чай."},
        {"IBM866", "Да"},
        {"IBM866", "Эх, ухнем"},
        {"IBM866", "Привет!\nКак дела?"},
        {"UTF-8", "аб"},
        {"UTF-8", "Ёж"},
        {"UTF-8", "ok да"},
        {"UTF-8", "Привет!\nКак дела?"},
        {"UTF-16LE", "аб"},
        {"UTF-16BE", "Да"},
        {"UTF-16LE", "аб вг", "\xFF\xFE"},
        {"UTF-16BE", "Привет!\nКак дела?", "\xFE\xFF"},
    };
    for (const auto& c : cases) {
        const std::string bytes = c.prefix + Encode(c.text, c.encoding);
        EXPECT_EQ(DecodeTextFile(bytes), Typed(c.text)) << c.encoding << ": " << c.text;
    }
    // Accented letters inside Latin words are still a Western code page's.
    const std::pair<std::string, std::string_view> western[] = {
        {"caf\xE9", "cafe"},
        {"Stra\xDF"
         "e",
         "Strasse"},
        {"Gr\xFC\xDF"
         "e",
         "Grusse"},
    };
    for (const auto& [bytes, typed] : western) {
        EXPECT_EQ(DecodeTextFile(bytes), typed) << typed;
    }
}

TEST(TextEncoding, NamesTheEncoding) {
    struct Case {
        std::string bytes;
        TextEncoding expected;
    };
    const Case cases[] = {
        {"plain text\n", TextEncoding::kAscii},
        {Encode(kSentence, "UTF-8"), TextEncoding::kUtf8},
        {Encode(kSentence, "WINDOWS-1251"), TextEncoding::kWindows1251},
        {Encode(kSentence, "KOI8-R"), TextEncoding::kKoi8R},
        {Encode(kSentence, "IBM866"), TextEncoding::kCp866},
        {Encode(kSentence, "UTF-16LE"), TextEncoding::kUtf16Le},
        {Encode(kSentence, "UTF-16BE"), TextEncoding::kUtf16Be},
        // Russian far into a file that starts in English.
        {std::string(kDetectionSampleBytes + 10, 'a') + " " + Encode("Привет, мир", "KOI8-R"),
         TextEncoding::kKoi8R},
        // A stray Windows-1251 byte in UTF-8 is a slip, not a change of encoding.
        {Encode(kSentence, "UTF-8") + "\xE9", TextEncoding::kUtf8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectTextEncoding(c.bytes).encoding, c.expected) << c.bytes.substr(0, 60);
    }
}

TEST(TextEncoding, BinaryDataIsRefused) {
    const std::string elfHeader(
        "\x7F"
        "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00\x3E\x00\x01\x00\x00\x00"
        "\x30\x47\x00\x00\x00\x00\x00\x00\x40\x00\x00\x00\x00\x00\x00\x00",
        40);
    const std::string cases[] = {
        elfHeader,
        "text\0with a NUL"s,
        "\x01\x02\x03\x04\x05\x06\x07\x08\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19",
        "\x1B[1m\x01\x02\x03\x1C\x1D\x1E\x7F\x7F"
        "ab",
        "\xFF\xFE\x00\x00t\x00\x00\x00"s,  // UTF-32 is not taken for UTF-16
        "\x00\x00\x00\x01\x00\x02\x00\x03"s,
    };
    for (const auto& bytes : cases) {
        EXPECT_EQ(DecodeTextFile(bytes), std::nullopt) << bytes;
    }
    EXPECT_EQ(DecodeTextFile("a few \x1B[1mbold\x1B[0m words in a line that is long enough"),
              "a few \x1B[1mbold\x1B[0m words in a line that is long enough");

    try {
        LoadTextFile("/bin/true");
        ADD_FAILURE() << "a program loaded as text";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("двоичные"), std::string::npos) << e.what();
    }
}

TEST(TextEncoding, ControlsAndBreaksOfOldFilesAreTidied) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"DOS end-of-file mark", Encode("Привет\r\n", "IBM866") + "\x1A", Typed("Привет\r")},
        {"form feed kept", "page\fnext", "page\fnext"},
        {"UTF-16 line breaks", Encode("а\r\nб\nв\u2028г", "UTF-16LE"), Typed("а\rб\rв\rг")},
        {"unassigned Windows-1251 byte", Encode("Привет", "WINDOWS-1251") + "\x98",
         Typed("Привет?")},
        {"UTF-16 of odd length", Encode("Ёж", "UTF-16LE") + "x", Typed("Ёж?")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeTextFile(c.bytes), c.expected) << c.name;
    }
}

}  // namespace
