/*
 * Checks how the interface language is chosen and how texts are translated and filled in. Russian
 * is the source language, so an empty language name and an empty translation both mean that the
 * Russian text is used. The last test compares the texts of the layouts with the list marked for
 * translation.
 */
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "keyboard/layout.h"
#include "keyboard/layout_data.h"
#include "keyboard/layout_texts.h"

namespace {

struct LanguageCase {
    // A variable left out of the map is unset, which differs from one set to an empty string.
    std::map<std::string, std::string> environment;
    std::string expected;  // "" for Russian
};

class UiLanguageTest : public testing::TestWithParam<LanguageCase> {};

// Kept outside the test so that the lambda needs no capture, and so that the pointers it returns
// stay valid while UiLanguage runs.
std::map<std::string, std::string> current;

TEST_P(UiLanguageTest, FollowsTheEnvironmentAsGettextDoes) {
    current = GetParam().environment;
    const auto getenv = [](const char* name) -> const char* {
        const auto found = current.find(name);
        return found == current.end() ? nullptr : found->second.c_str();
    };
    // The list holds the available translations. Russian is not among them, yet "ru" in LANGUAGE
    // ends the search: "ru:uk" gives Russian, not Ukrainian.
    EXPECT_EQ(UiLanguage(getenv, {"en", "uk"}), GetParam().expected);
}

// In "de:uk_UA:en" German is passed over as unavailable and uk_UA is shortened to uk, which wins
// before en is reached. An empty LC_ALL counts as unset, so LANG decides.
INSTANTIATE_TEST_SUITE_P(
    Locales, UiLanguageTest,
    testing::Values(
        LanguageCase{{{"LANG", "ru_RU.UTF-8"}}, ""}, LanguageCase{{{"LANG", "C"}}, ""},
        LanguageCase{{{"LANG", "C.UTF-8"}}, ""}, LanguageCase{{}, ""},
        LanguageCase{{{"LANG", "de_DE.UTF-8"}}, ""}, LanguageCase{{{"LANG", "en_US.UTF-8"}}, "en"},
        LanguageCase{{{"LANG", "uk_UA.UTF-8"}}, "uk"}, LanguageCase{{{"LANG", "uk"}}, "uk"},
        LanguageCase{{{"LANG", "en_GB@euro"}}, "en"},
        // The locale's categories in their order of precedence.
        LanguageCase{{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "uk_UA.UTF-8"}}, "uk"},
        LanguageCase{{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "uk_UA.UTF-8"}}, "en"},
        LanguageCase{{{"LC_ALL", ""}, {"LANG", "uk_UA.UTF-8"}}, "uk"},
        // LANGUAGE's list comes first, its first language we have deciding; not under C.
        LanguageCase{{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "uk"}}, "uk"},
        LanguageCase{{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:uk_UA:en"}}, "uk"},
        LanguageCase{{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:uk"}}, ""},
        LanguageCase{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, ""},
        LanguageCase{{{"LANG", "C"}, {"LANGUAGE", "en"}}, ""}));

TEST(UiText, ArgReplacesTheLowestMarkerOnly) {
    EXPECT_EQ(Arg("«%2» из «%1»", "a"), "«%2» из «a»");
    // Calls are nested to fill several markers: once %1 is gone, %2 is the lowest left. A percent
    // sign without a number is no marker.
    EXPECT_EQ(Arg(Arg("%1 и %2", "x"), "y"), "x и y");
    EXPECT_EQ(Arg("нет меток", "x"), "нет меток");
    EXPECT_EQ(Arg("100%", "x"), "100%");
}

TEST(UiText, TextsStayRussianWithoutATranslationAndFollowOneWhenGiven) {
    // The translator is shared by the whole program, so the test clears it first and again at the
    // end; otherwise later tests would see its texts.
    SetUiTranslator(nullptr);
    EXPECT_EQ(Tr("Ctx", "Выход"), "Выход");
    SetUiTranslator([](const char* context, const char* source) -> std::string {
        return std::string(context) == "Ctx" && std::string(source) == "Выход" ? "Exit" : "";
    });
    EXPECT_EQ(Tr("Ctx", "Выход"), "Exit");
    EXPECT_EQ(Tr("Ctx", "СТОП"), "СТОП");  // not translated: the Russian
    SetUiTranslator(nullptr);
    EXPECT_EQ(Tr("Ctx", "Выход"), "Выход");
}

// A layout file added or reworded is marked for translation too, or its texts would stay Russian.
TEST(UiText, EveryLayoutsTitleHintAndCauseIsMarkedForTranslation) {
    const std::vector<const char*>& marked = LayoutTexts();
    // The parameter is a std::string so that the comparison is by content; two const char* would
    // be compared by address.
    const auto isMarked = [&marked](const std::string& text) {
        return std::any_of(marked.begin(), marked.end(),
                           [&text](const char* one) { return text == one; });
    };
    for (int i = 0; i < LayoutCount(); ++i) {
        const LayoutData& data = DataOf(LayoutAt(i));
        EXPECT_TRUE(isMarked(data.title)) << data.title;
        EXPECT_TRUE(isMarked(data.hint)) << data.hint;
        EXPECT_TRUE(isMarked(data.cause)) << data.cause;
    }
}

}  // namespace
