#include <gtest/gtest.h>

#include <string>

#include "text/cp1251.h"
#include "text/cp1251_lookalike.h"
#include "text/text_file.h"

namespace {

TEST(LookAlike, CharactersWindows1251LacksBecomeTheirPlainLookAlike) {
    struct Case {
        const char* text;   // UTF-8
        const char* typed;  // UTF-8 of what is typed
    };
    const Case cases[] = {
        {"Le café était déjà fermé.", "Le cafe etait deja ferme."},
        {"Straße, Mädchen, Œuvre, œil, Æsop", "Strasse, Madchen, OEuvre, oeil, AEsop"},
        {"Łódź, ﬁne, ＡＢ, ½, a→b, 2×3", "Lodz, fine, AB,  1/2, a->b, 2*3"},
        // Windows-1251 has these, so they stay.
        {"Он сказал — «да…» „№ 5“ €", "Он сказал — «да…» „№ 5“ €"},
        {"日本語 α ① 😀", "??? ? ? ?"},
        {"Café 日本", "Cafe ??"},
        // Letters with combining marks are composed first; marks left over are not typed.
        {"е\u0308ж и\u0306од", "ёж йод"},
        {"за\u0301мок, q\u0307", "замок, q"},
        {"a\u200Bb\uFEFFc\u00ADd", "abc\u00ADd"},  // soft hyphen is Windows-1251's
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeTextFile(c.text), Utf8ToCp1251(c.typed)) << c.text;
    }
}

TEST(LookAlike, UnpairedSurrogatesBecomeQuestionMarks) {
    EXPECT_EQ(Utf16ToCp1251(u"a\xD800z\xDC00"), "a?z?");
    EXPECT_EQ(Utf16ToCp1251(u"\xD83D\xDE00!"), "?!");
}

TEST(LookAlike, ALatin1FileGetsItsLookAlikes) {
    // "Le café était déjà fermé, naïve façade." in ISO-8859-1.
    const std::string latin1 =
        "Le caf\xE9 \xE9tait d\xE9j\xE0 ferm\xE9, na\xEFve fa\xE7"
        "ade.";
    EXPECT_EQ(DecodeTextFile(latin1), "Le cafe etait deja ferme, naive facade.");
}

}  // namespace
