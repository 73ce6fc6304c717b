/*
 * Checks which hint a wrong key brings up, first through HintForWrongKey alone and then through a
 * whole form. The function gets the expected and typed characters as Windows-1251 bytes, the
 * active layout and the Caps Lock state. The form tests use FormFixture, whose fakes record hints
 * and beeps, to show that a hint neither excuses the error nor outlives the next right key.
 */
#include "keyboard/typing_hint.h"

#include <gtest/gtest.h>

#include "fakes/form_fixture.h"
#include "fakes/layouts.h"

namespace {

// Meant for one-character strings, since only the first byte is kept. The cast keeps Cyrillic
// bytes positive where char is signed.
unsigned char C(const char* utf8) { return static_cast<unsigned char>(W(utf8)[0]); }

TEST(TypingHint, WrongLayoutAndCapsLockAreToldApartFromAWrongKey) {
    using L = Layout;
    using H = TypingHint;
    struct Case {
        const char* what;
        unsigned char expected;
        std::optional<unsigned char> typed;
        L active;
        bool caps;
        H hint;
    };
    // The typed character is traced to its key and on to the other layout: "a" in US is the key of
    // ф, so the Russian layout is advised. Caps Lock is allowed for first: "A" with it on is the
    // plain key and still means ф, but with it off it means Shift, hence Ф, and no hint. A wrong
    // layout goes before Caps Lock. The full stop has its own key in Russian, so ю typed for it is
    // simply a wrong key.
    const Case cases[] = {
        {"ф wanted, its key typed in US", C("ф"), 'a', UsLayout(), false, SwitchTo(RuLayout())},
        {"a wanted, its key typed in Russian", 'a', C("ф"), RuLayout(), false,
         SwitchTo(UsLayout())},
        {"Ж wanted, Shift and its key in US", C("Ж"), ':', UsLayout(), false, SwitchTo(RuLayout())},
        {"another key", C("ф"), 'b', UsLayout(), false, H::kNone},
        {"a full stop is on another key in Russian", '.', C("ю"), RuLayout(), false, H::kNone},
        {"Caps Lock on: the wrong case", C("ф"), C("Ф"), RuLayout(), true, H::kCapsLockOn},
        {"Caps Lock on: a capital wanted", 'A', 'a', UsLayout(), true, H::kCapsLockOn},
        {"the wrong case, Caps Lock off", 'A', 'a', UsLayout(), false, H::kNone},
        {"ф wanted, Caps Lock on and its key in US", C("ф"), 'A', UsLayout(), true,
         SwitchTo(RuLayout())},
        {"Ф wanted, Caps Lock on, Shift and its key in US", C("Ф"), 'a', UsLayout(), true,
         SwitchTo(RuLayout())},
        {"a wanted, Caps Lock on and its key in Russian", 'a', C("Ф"), RuLayout(), true,
         SwitchTo(UsLayout())},
        {"[ wanted, Caps Lock on and its key in Russian", '[', C("Х"), RuLayout(), true,
         SwitchTo(UsLayout())},
        {"ф wanted, Shift and its key in US, Caps Lock off", C("ф"), 'A', UsLayout(), false,
         H::kNone},
        {"ж wanted, Caps Lock on and its key in US (no case there)", C("ж"), ';', UsLayout(), true,
         SwitchTo(RuLayout())},
        {"a character without a Windows-1251 form", C("ф"), std::nullopt, UsLayout(), false,
         H::kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HintForWrongKey(c.expected, c.typed, c.active, c.caps), c.hint) << c.what;
    }
    EXPECT_EQ(HintText(SwitchTo(RuLayout())), "Переключите раскладку на русскую");
    EXPECT_EQ(HintText(H::kCapsLockOn), "Выключите Caps Lock");
}

TEST(TypingHint, AHintShowsAtTheWrongKeyWhichStillCountsAndGoesAtTheNextRightOne) {
    FormFixture f;
    // The file must exist before Start. The last test writes the section without this entry and
    // gets the welcome text instead.
    WriteFile(f.settingsPath(), "[ROOT]\nfirst=1\n");
    f.Start();
    f.OpenText("фыва фыва фыва фыва");
    f.layout.layout = UsLayout();
    f.Type('a');  // the key of "ф" in the US layout
    // The list holds the hints shown so far, so comparing it whole also proves that nothing else
    // appeared; `showing` is the present state.
    EXPECT_EQ(f.hints.shown, std::vector<TypingHint>{SwitchTo(RuLayout())});
    EXPECT_TRUE(f.hints.showing);
    EXPECT_EQ(f.form->run().errorCount, 1.0);
    EXPECT_EQ(f.sound.beeps, 1);
    // The layout is switched back before the right key is typed, as the user would do on the
    // hint's advice.
    f.layout.layout = RuLayout();
    f.Type(C("ф"));
    EXPECT_FALSE(f.hints.showing);
}

TEST(TypingHint, KeysWithNothingToTypeSayWhatToDo) {
    FormFixture f;
    WriteFile(f.settingsPath(), "[ROOT]\n");  // the first start: the welcome text, no user
    f.Start();
    f.Type('a');
    EXPECT_EQ(f.hints.shown, std::vector<TypingHint>{TypingHint::kSignInOrOpenFile});
    // With no text to type, the key must not start a run either.
    EXPECT_FALSE(f.form->run().running);
    EXPECT_EQ(f.sound.beeps, 0) << "keys that do nothing make no sound";
}

}  // namespace
