#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fakes/form_fixture.h"
#include "fakes/layouts.h"
#include "keyboard/char_map.h"
#include "keyboard/compositor_layout.h"
#include "keyboard/key_marks.h"
#include "keyboard/virtual_keys.h"
#include "keyboard/xkb_group_layout.h"

namespace {

// TColor keeps blue in its high byte, so this is a light blue and the next value is yellow.
constexpr TColor kHome = 0xFFAAAA;
constexpr TColor kNext = 0x00FFFF;

// A started window.
struct Keys : FormFixture {
    Keys() {
        WriteFile(settingsPath(), "[ROOT]\nfirst=1\n");
        Start();
    }
    TColor Color(KeyPanel p) const { return keys.Color(p); }
};

// The key marks on their own, the caps in their resting colours.
struct Marks {
    // The marking code works on these two fakes, so they are declared before it and outlive it.
    // Changing layout.layout later therefore takes effect on the next call.
    FakeKeyPanels keys;
    FakeLayout layout;
    KeyMarks marks{keys, layout};
    Marks() { marks.ResetKeyColors(); }
    // Marks `c` as the next key, or leaves it as a typed key, the way a run does.
    void Mark(unsigned char c, Layout l) {
        layout.layout = l;
        marks.ColorKeyForChar(c, kNext);
    }
    // The colour is chosen from the character, while the key that receives it is looked up in the
    // layout given here. The two can disagree after a layout switch.
    void Leave(unsigned char c, Layout l) {
        layout.layout = l;
        marks.ColorKeyForChar(c, marks.RestingKeyColor(c));
    }
    TColor Color(KeyPanel p) const { return keys.Color(p); }
};

TEST(KeyColors, StartUpPaintsTheHomeKeysAndLeavesTheRest) {
    Keys f;
    for (const KeyPanel p : {KeyPanel::keya, KeyPanel::keys, KeyPanel::keyd, KeyPanel::keyf,
                             KeyPanel::keyj, KeyPanel::keyk, KeyPanel::keyl, KeyPanel::keytz}) {
        EXPECT_EQ(f.Color(p), kHome) << InfoOf(p).name;
    }
    EXPECT_EQ(f.Color(KeyPanel::keyg), clBtnFace);
    EXPECT_EQ(f.Color(KeyPanel::Panel15), clBtnFace);
}

TEST(KeyColors, MarkingAndLeavingCharacters) {
    using L = Layout;
    {
        Marks f;  // "B" marks both Shift keys; "b" puts them back
        f.Mark('B', UsLayout());
        EXPECT_EQ(f.Color(KeyPanel::keylsh), kNext);
        EXPECT_EQ(f.Color(KeyPanel::keyrsh), kNext);
        EXPECT_EQ(f.Color(KeyPanel::keyb), kNext);
        EXPECT_EQ(f.marks.nextKeyPanel(), KeyPanel::keyb);
        f.Mark('b', UsLayout());
        EXPECT_EQ(f.Color(KeyPanel::keylsh), clBtnFace);
        EXPECT_EQ(f.Color(KeyPanel::keyrsh), clBtnFace);
    }
    {
        Marks f;  // leaving a capital home letter paints its Shift home-blue too
        f.Mark('A', UsLayout());
        f.Leave('A', UsLayout());
        EXPECT_EQ(f.Color(KeyPanel::keya), kHome);
        EXPECT_EQ(f.Color(KeyPanel::keyrsh), kHome);
        f.Leave(W("Ф")[0], RuLayout());
        EXPECT_EQ(f.Color(KeyPanel::keyrsh), kHome);
    }
    {
        Marks f;  // ";" is not a home character in English; "ж" is in Russian
        f.Leave(';', UsLayout());
        EXPECT_EQ(f.Color(KeyPanel::keytz), clBtnFace);
        f.Leave(W("ж")[0], RuLayout());
        EXPECT_EQ(f.Color(KeyPanel::keytz), kHome);
    }
    for (const auto& [c, l] : {std::pair<unsigned char, L>{'@', RuLayout()},
                               {static_cast<unsigned char>(W("д")[0]), UsLayout()},
                               {'\n', UsLayout()},
                               {'\t', RuLayout()}}) {
        Marks f;  // a character without a key paints nothing, and the mark stays
        f.Mark('q', UsLayout());
        const int paints = f.keys.paints;
        f.Mark(c, l);
        EXPECT_EQ(f.keys.paints, paints) << int{c};
        EXPECT_EQ(f.marks.nextKeyPanel(), KeyPanel::keyq);
    }
    {
        Marks f;  // "," marked in Russian, left in English: keyrn keeps its mark
        f.Mark(',', RuLayout());
        EXPECT_EQ(f.Color(KeyPanel::keyrn), kNext);
        EXPECT_EQ(f.Color(KeyPanel::keylsh), kNext);
        f.Leave(',', UsLayout());
        EXPECT_EQ(f.Color(KeyPanel::keyzpt), clBtnFace);
        EXPECT_EQ(f.Color(KeyPanel::keylsh), clBtnFace);
        EXPECT_EQ(f.Color(KeyPanel::keyrn), kNext);
        f.Mark('1', UsLayout());  // until the next mark takes it off
        EXPECT_EQ(f.Color(KeyPanel::keyrn), clBtnFace);
    }
    {
        Marks f;  // a carriage return marks Enter, which a reset leaves alone
        f.Mark('\r', RuLayout());
        EXPECT_EQ(f.Color(KeyPanel::keyenter), kNext);
        f.marks.ResetKeyColors();
        EXPECT_EQ(f.Color(KeyPanel::keyenter), kNext);
        f.marks.ClearNextKey();
        EXPECT_EQ(f.Color(KeyPanel::keyenter), clBtnFace);
    }
    {
        Marks f;  // clearing a marked home key leaves it in the plain colour
        f.Mark('f', UsLayout());
        f.marks.ClearNextKey();
        EXPECT_EQ(f.Color(KeyPanel::keyf), clBtnFace);
    }
    {
        Marks f;  // clearing before anything was marked does nothing
        const int paints = f.keys.paints;
        f.marks.ClearNextKey();
        EXPECT_EQ(f.keys.paints, paints);
    }
}

// The panels other than the Shift keys that show the next-key colour.
std::vector<KeyPanel> MarkedKeys(const FakeKeyPanels& keys) {
    std::vector<KeyPanel> marked;
    // Panels are visited in enum order. Comparing the result with a one-element vector therefore
    // proves both that the right key is marked and that no other one is.
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const auto panel = static_cast<KeyPanel>(i);
        if (panel != KeyPanel::keylsh && panel != KeyPanel::keyrsh && keys.Color(panel) == kNext) {
            marked.push_back(panel);
        }
    }
    return marked;
}

// The layout switched between two keystrokes, for every character that lies on different keys
// in the two layouts: a key typed in the new layout, wrong or right, leaves one key marked, in
// the new layout, with the Shift keys that character needs.
TEST(KeyColors, AfterALayoutSwitchOneKeyIsMarked) {
    int characters = 0;
    for (int code = 1; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        for (const Layout from : {RuLayout(), UsLayout()}) {
            const Layout to = from == RuLayout() ? UsLayout() : RuLayout();
            const auto before = KeyFor(from, c);
            const auto after = KeyFor(to, c);
            if (!before || !after || before->key == after->key) continue;
            ++characters;
            const auto expectShift = [&](const Marks& f, const KeyForChar& k, const char* when) {
                const bool left = k.shifted && k.leftShift, right = k.shifted && k.rightShift;
                EXPECT_EQ(f.Color(KeyPanel::keylsh) == kNext, left) << code << " " << when;
                EXPECT_EQ(f.Color(KeyPanel::keyrsh) == kNext, right) << code << " " << when;
            };
            for (const bool wrongKeyFirst : {true, false}) {
                Marks f;
                f.Mark(c, from);
                f.layout.layout = to;
                if (wrongKeyFirst) {  // a wrong key in the new layout moves the mark there
                    f.marks.FollowLayout();
                    EXPECT_EQ(MarkedKeys(f.keys), std::vector<KeyPanel>{after->key}) << code;
                    expectShift(f, *after, "after a wrong key");
                    EXPECT_EQ(f.Color(before->key), f.marks.RestingKeyColor(c)) << code;
                }
                f.marks.FollowLayout();  // the character typed right in the new layout
                f.Leave(c, to);
                f.Mark('5', to);
                EXPECT_EQ(MarkedKeys(f.keys), std::vector<KeyPanel>{KeyPanel::key5}) << code;
                EXPECT_EQ(f.Color(KeyPanel::keylsh), clBtnFace) << code;
                EXPECT_EQ(f.Color(KeyPanel::keyrsh), clBtnFace) << code;
            }
        }
    }
    // " ; : ? . , / lie on other keys in the other layout, in either direction.
    EXPECT_EQ(characters, 14);
}

TEST(CharMap, BothTablesHoldTheirNinetySixCharactersOnTheirKeys) {
    for (const Layout l : {UsLayout(), RuLayout()}) {
        int count = 0;
        for (int c = 0; c < 256; ++c) {
            const auto entry = KeyFor(l, static_cast<unsigned char>(c));
            if (!entry) continue;
            ++count;
            EXPECT_EQ(CharOf(l, entry->key, entry->shifted), c) << c;
            const bool noShift = entry->key == KeyPanel::keyenter || entry->key == KeyPanel::keyprb;
            EXPECT_EQ(noShift, !entry->leftShift && !entry->rightShift) << c;
        }
        EXPECT_EQ(count, 96);
    }
    for (int c = 32; c < 127; ++c) {
        EXPECT_TRUE(KeyFor(UsLayout(), static_cast<unsigned char>(c))) << c;
    }
    for (const char c : std::string("#$&'<>@[]^`{|}~azAZ")) {
        EXPECT_FALSE(KeyFor(RuLayout(), static_cast<unsigned char>(c))) << c;
    }
    for (const int c : {168, 184, 185, 192, 255}) {
        EXPECT_TRUE(KeyFor(RuLayout(), static_cast<unsigned char>(c))) << c;
        EXPECT_FALSE(KeyFor(UsLayout(), static_cast<unsigned char>(c))) << c;
    }
    // The left hand takes the right Shift, the right hand the left one, B both; the 6 key
    // differs between the tables.
    struct Row {
        Layout layout;
        unsigned char c;
        KeyPanel key;
        bool left, right, shifted;
    };
    const Row rows[] = {
        {UsLayout(), '^', KeyPanel::key6, true, false, true},
        {RuLayout(), ':', KeyPanel::key6, true, true, true},
        {UsLayout(), ':', KeyPanel::keytz, true, false, true},
        {RuLayout(), '"', KeyPanel::key2, false, true, true},
        {UsLayout(), '"', KeyPanel::keykv, true, false, true},
        {RuLayout(), 185, KeyPanel::key3, false, true, true},
        {RuLayout(), 184, KeyPanel::keyopostrof, false, true, false},
        {RuLayout(), '/', KeyPanel::keyln, true, false, true},
        {RuLayout(), ',', KeyPanel::keyrn, true, false, true},
        {RuLayout(), 232, KeyPanel::keyb, true, true, false},
        {UsLayout(), 'Q', KeyPanel::keyq, false, true, true},
        {UsLayout(), ' ', KeyPanel::keyprb, false, false, false},
    };
    for (const Row& r : rows) {
        const auto e = KeyFor(r.layout, r.c);
        ASSERT_TRUE(e) << int{r.c};
        EXPECT_EQ(e->key, r.key) << int{r.c};
        EXPECT_EQ(e->leftShift, r.left) << int{r.c};
        EXPECT_EQ(e->rightShift, r.right) << int{r.c};
        EXPECT_EQ(e->shifted, r.shifted) << int{r.c};
    }
    int home = 0;
    for (const Layout layout : {RuLayout(), UsLayout()}) {
        for (int c = 0; c < 256; ++c) home += IsHomeChar(layout, static_cast<unsigned char>(c));
    }
    EXPECT_EQ(home, 30);  // ФЫВАОЛДЖ, ASDFJKL, each in both cases
}

TEST(CharMap, LayoutIsInferredFromTheKeyAndTheCharacterItTyped) {
    using L = Layout;
    struct Case {
        L previous;
        KeyPanel key;
        unsigned char typed;
        L expected;
    };
    const Case cases[] = {
        {RuLayout(), KeyPanel::keyf, 'f', UsLayout()},
        {UsLayout(), KeyPanel::keyf, 224, RuLayout()},  // "а"
        {UsLayout(), KeyPanel::keyf, 192, RuLayout()},  // "А"
        {RuLayout(), KeyPanel::key1, '1', RuLayout()},  // both agree: unchanged
        {UsLayout(), KeyPanel::key1, '!', UsLayout()},
        {UsLayout(), KeyPanel::keyprb, ' ', UsLayout()},
        {RuLayout(), KeyPanel::keyrn, '/', UsLayout()},
        {UsLayout(), KeyPanel::keyrn, '.', RuLayout()},
        {RuLayout(), KeyPanel::key2, '@', UsLayout()},
        {UsLayout(), KeyPanel::keyf, 0, UsLayout()},  // no character
        {RuLayout(), KeyPanel::Panel15, '\t', RuLayout()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InferLayout(c.previous, c.key, c.typed), c.expected) << int{c.typed};
    }
}

TEST(VirtualKeys, EveryPanelButTabHasItsKeyAndModifiersSinkBothCaps) {
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const auto panel = static_cast<KeyPanel>(i);
        const std::uint16_t code = VirtualKeyOfPanel(panel);
        if (panel == KeyPanel::Panel15) {
            EXPECT_EQ(code, 0);
            continue;
        }
        const PanelsOfKey back = PanelsForVirtualKey(code);
        const bool found = back.panels[0] == panel || (back.count == 2 && back.panels[1] == panel);
        EXPECT_TRUE(found) << InfoOf(panel).name;
    }
    for (const std::uint16_t none : {vk::kTab, vk::kEscape, std::uint16_t{0x70},
                                     std::uint16_t{0x60}, std::uint16_t{0x25}, std::uint16_t{0}}) {
        EXPECT_EQ(PanelsForVirtualKey(none).count, 0) << none;
    }
    // X keycodes: the same physical key in every layout group.
    struct Case {
        std::uint32_t keycode;
        std::uint16_t code;
    };
    const Case cases[] = {{41, 'F'},
                          {38, 'A'},
                          {50, vk::kShift},
                          {62, vk::kShift},
                          {37, vk::kControl},
                          {105, vk::kControl},
                          {64, vk::kMenu},
                          {108, vk::kMenu},
                          {66, vk::kCapital},
                          {22, vk::kBack},
                          {36, vk::kReturn},
                          {65, vk::kSpace},
                          {23, vk::kTab},
                          {49, vk::kOem3},
                          {20, vk::kOemMinus},
                          {21, vk::kOemPlus},
                          {34, vk::kOem4},
                          {35, vk::kOem6},
                          {47, vk::kOem1},
                          {48, vk::kOem7},
                          {51, vk::kOem5},
                          {59, vk::kOemComma},
                          {60, vk::kOemPeriod},
                          {61, vk::kOem2},
                          {10, '1'},
                          {19, '0'},
                          {24, 'Q'},
                          {33, 'P'},
                          {52, 'Z'},
                          {58, 'M'},
                          {67, vk::kF1},
                          {76, vk::kF1 + 9},
                          {96, vk::kF1 + 11},
                          {133, vk::kLWin},
                          {104, 0},
                          {9, vk::kEscape}};
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyFromX11Keycode(c.keycode), c.code) << c.keycode;
    }
}

TEST(KeyFeedback, HeldKeysSinkOnlyWhileTypingIsPossible) {
    Keys f;
    f.form->FormKeyDown('F');
    EXPECT_FALSE(f.keys.Lowered(KeyPanel::keyf)) << "no text: nothing sinks";
    // An open text is enough for keys to sink; the run need not have started.
    f.OpenText("ab");
    f.form->FormKeyDown(vk::kShift);
    EXPECT_TRUE(f.keys.Lowered(KeyPanel::keylsh));
    EXPECT_TRUE(f.keys.Lowered(KeyPanel::keyrsh));
    f.form->FormKeyDown('F');
    // Repeated key-downs must not pile up: the single key-up further down has to raise the cap.
    f.form->FormKeyDown('F');  // auto-repeat
    EXPECT_TRUE(f.keys.Lowered(KeyPanel::keyf));
    f.form->FormKeyUp(vk::kShift);
    EXPECT_FALSE(f.keys.Lowered(KeyPanel::keylsh));
    EXPECT_FALSE(f.keys.Lowered(KeyPanel::keyrsh));
    f.form->FormKeyUp('F');
    EXPECT_FALSE(f.keys.Lowered(KeyPanel::keyf));
    f.form->FormKeyDown(vk::kTab);
    EXPECT_FALSE(f.keys.Lowered(KeyPanel::Panel15));
}

TEST(KeyFeedback, KeysReleasedWhileAMessageWasOpenRiseWhenTheWindowHasTheKeyboardBack) {
    Keys f;
    f.OpenText("abcdefghijklmnopqrstuvwxyz");
    f.form->FormKeyDown('X');  // its key-up goes to a message box
    f.form->FormKeyDown(vk::kShift);
    // The argument lists the keys still held. Lowered caps that are not in it rise, which makes up
    // for key-ups that the window never received.
    f.form->KeyboardRegained({vk::kShift});  // Shift is still held
    EXPECT_FALSE(f.keys.Lowered(KeyPanel::keyx));
    EXPECT_TRUE(f.keys.Lowered(KeyPanel::keylsh));
    EXPECT_TRUE(f.keys.Lowered(KeyPanel::keyrsh));
    f.form->KeyboardRegained({});
    EXPECT_FALSE(f.keys.Lowered(KeyPanel::keylsh));
    EXPECT_FALSE(f.keys.Lowered(KeyPanel::keyrsh));
}

TEST(KeyColors, ARunMarksTheNextKeyAndAStopClearsIt) {
    Keys f;
    f.layout.layout = UsLayout();
    f.OpenText("aB");
    EXPECT_FALSE(f.form->marks().nextKeyPanel()) << "nothing is marked before the first keystroke";
    f.Type('a');
    EXPECT_EQ(f.Color(KeyPanel::keyb), kNext);
    EXPECT_EQ(f.Color(KeyPanel::keylsh), kNext);
    EXPECT_EQ(f.Color(KeyPanel::keya), kHome);
    f.form->StopClick();
    EXPECT_EQ(f.Color(KeyPanel::keyb), clBtnFace);
    EXPECT_EQ(f.Color(KeyPanel::keylsh), kNext) << "a stop clears the key, not its Shift";
    f.OpenText("x");
    EXPECT_EQ(f.Color(KeyPanel::keylsh), clBtnFace) << "a new text repaints every key";
}

// A layout without a file (setxkbmap us,de) marks no key and says so in the hint strip; back in
// a pictured layout the next character is marked at once.
TEST(KeyColors, ALayoutWithoutAPictureMarksNothingAndSaysSo) {
    Keys f;
    f.layout.layout = UsLayout();
    f.OpenText("abc");
    f.Type('a');
    ASSERT_EQ(MarkedKeys(f.keys), std::vector<KeyPanel>{KeyPanel::keyb});
    f.layout.unpictured = "de";
    f.form->LayoutChanged();
    EXPECT_TRUE(MarkedKeys(f.keys).empty());
    ASSERT_FALSE(f.hints.shown.empty());
    EXPECT_EQ(HintText(f.hints.shown.back()), "Раскладка «de» здесь не нарисована");
    f.Type('b');  // right, typed with the keys of German QWERTZ
    EXPECT_TRUE(MarkedKeys(f.keys).empty()) << "c waits unmarked";
    EXPECT_EQ(HintText(f.hints.shown.back()), "Раскладка «de» здесь не нарисована");
    f.layout.unpictured.clear();
    f.form->LayoutChanged();
    EXPECT_EQ(MarkedKeys(f.keys), std::vector<KeyPanel>{KeyPanel::keyc});
}

// After "1" of "1,2" in the US layout the layout switches, and no key is typed: the mark goes
// to the comma's key in the new layout (with its Shift), and back at the next switch.
TEST(KeyColors, TheMarkFollowsALayoutSwitchBeforeAnyKey) {
    Keys f;
    f.layout.layout = UsLayout();
    f.OpenText("1,2");
    f.form->LayoutChanged();
    EXPECT_FALSE(f.form->marks().nextKeyPanel()) << "nothing is marked before the first keystroke";
    f.Type('1');
    const auto us = KeyFor(UsLayout(), ',');
    const auto ru = KeyFor(RuLayout(), ',');
    ASSERT_TRUE(us && ru && us->key != ru->key);
    EXPECT_EQ(MarkedKeys(f.keys), std::vector<KeyPanel>{us->key});
    struct Step {
        Layout layout;
        KeyPanel marked;
        TColor shift;
    };
    for (const Step step :
         {Step{RuLayout(), ru->key, kNext}, Step{UsLayout(), us->key, clBtnFace}}) {
        f.layout.layout = step.layout;
        f.form->LayoutChanged();
        EXPECT_EQ(MarkedKeys(f.keys), std::vector<KeyPanel>{step.marked});
        EXPECT_EQ(f.Color(KeyPanel::keylsh), step.shift);
    }
    EXPECT_EQ(f.form->run().cursor, 1) << "a switch is no keystroke";
    f.form->StopClick();
    f.layout.layout = RuLayout();
    f.form->LayoutChanged();
    EXPECT_TRUE(MarkedKeys(f.keys).empty()) << "a stopped run marks nothing";
}

TEST(Keyboard, XkbGroupsNameTheLayout) {
    EXPECT_EQ(XkbGroupLayout::FromGroup({"us", "ru"}, 0), UsLayout());
    EXPECT_EQ(XkbGroupLayout::FromGroup({"us", "ru"}, 1), RuLayout());
    EXPECT_EQ(XkbGroupLayout::FromGroup({"ru", "us(intl)"}, 1), UsLayout());
    EXPECT_EQ(XkbGroupLayout::FromGroup({"de", "us"}, 0), std::nullopt)
        << "a layout without a file takes no other's table";
    EXPECT_EQ(XkbGroupLayout::FromGroup({"us", "ru(phonetic)"}, 1), RuLayout());
    EXPECT_EQ(XkbGroupLayout::FromGroup({"us", "ru"}, 2), UsLayout()) << "wrapped";
}

TEST(Keyboard, TheX11ReaderReadsTheNamesAgainWhenTheyMayHaveChanged) {
    std::vector<std::string> names{"us", "ru"};
    int reads = 0;
    XkbGroupLayout layout([&] {
        ++reads;
        return names;
    });
    layout.Observe({'F', 'a', 0u});
    EXPECT_EQ(layout.Active(), UsLayout());
    layout.Observe({'F', 0xE0, 1u});
    EXPECT_EQ(layout.Active(), RuLayout());
    EXPECT_EQ(reads, 1) << "read once";
    names = {"ru", "us"};  // setxkbmap ru,us
    layout.NamesChanged();
    layout.Observe({'F', 0xE0, 0u});
    EXPECT_EQ(layout.Active(), RuLayout());
    EXPECT_EQ(reads, 2);
    // A synthesised event, without a group, is judged by what its key typed.
    layout.Observe({'F', 'f', std::nullopt});
    EXPECT_EQ(layout.Active(), UsLayout());
}

// The server tells the group between keys, at start and at every switch.
TEST(Keyboard, TheX11ReaderFollowsTheGroupToldWithoutAKey) {
    std::vector<std::string> names{"us", "ru"};
    int reads = 0;
    XkbGroupLayout layout([&] {
        ++reads;
        return names;
    });
    struct Step {
        unsigned group;
        Layout active;
    };
    for (const Step step : {Step{0, UsLayout()}, Step{1, RuLayout()}, Step{0, UsLayout()}}) {
        layout.GroupIs(step.group);
        EXPECT_EQ(layout.Active(), step.active) << step.group;
    }
    EXPECT_EQ(reads, 1);
    names = {"ru", "us", "de"};  // a layout added: group 2 is new
    layout.GroupIs(2);
    EXPECT_EQ(reads, 2) << "a group the list does not know has the names read again";
    EXPECT_EQ(layout.Unpictured(), "de");
    layout.GroupIs(1);
    EXPECT_EQ(layout.Active(), UsLayout());
    EXPECT_EQ(layout.Unpictured(), "");
    names.clear();  // no names at all: the layout stays as it was
    layout.NamesChanged();
    layout.GroupIs(0);
    EXPECT_EQ(layout.Active(), UsLayout());
}

// The names libxkbcommon gives a Wayland keymap's layouts, and the group the compositor sends.
TEST(Keyboard, TheCompositorsKeymapNamesTheGroupsLayout) {
    using L = std::optional<Layout>;
    const std::vector<std::string> usRu{"English (US)", "Russian"};
    struct Case {
        std::vector<std::string> names;
        unsigned group;
        L layout;
    };
    const Case cases[] = {
        {usRu, 0, UsLayout()},
        {usRu, 1, RuLayout()},
        {usRu, 2, UsLayout()},  // wrapped, as xkb wraps it
        {{"Russian", "English (US, intl., with dead keys)"}, 1, UsLayout()},
        {{"Russian", "English (intl., with AltGr dead keys)"}, 1, UsLayout()},
        {{"German", "English (UK)"}, 0, std::nullopt},  // no file: no other's table
        {{"German", "English (UK)"}, 1, std::nullopt},
        {{}, 0, std::nullopt},                    // no keymap
        {{"English (US)", ""}, 1, std::nullopt},  // a layout without a name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositorLayout::FromNames(c.names, c.group), c.layout)
            << (c.names.empty() ? "" : c.names.front()) << " " << c.group;
    }
}

// The seat's keymap and group against the keys typed: the compositor's word holds once it has
// named the layout; until then, and for a layout it leaves unnamed, the keys decide.
TEST(Keyboard, TheWaylandReaderFollowsTheCompositorAndGuessesWhereItSaysNothing) {
    CompositorLayout layout;
    EXPECT_EQ(layout.Active(), RuLayout()) << "the guess starts Russian";
    layout.Observe({'F', 'f', std::nullopt});
    EXPECT_EQ(layout.Active(), UsLayout()) << "nothing from the compositor: guessed";
    layout.GroupIs(1);
    EXPECT_EQ(layout.Active(), UsLayout()) << "a group without a keymap names nothing";
    layout.KeymapIs({"English (US)", "Russian"});
    EXPECT_EQ(layout.Active(), RuLayout());
    layout.Observe({'F', 'f', std::nullopt});  // a synthesised key, say
    EXPECT_EQ(layout.Active(), RuLayout()) << "the compositor's group holds";
    layout.GroupIs(0);
    EXPECT_EQ(layout.Active(), UsLayout());
    layout.KeymapIs({"Russian", "English (US)"});  // the learner changed the layouts
    EXPECT_EQ(layout.Active(), RuLayout()) << "a new keymap is read again";
    layout.KeymapIs({"", ""});
    layout.Observe({'F', 'f', std::nullopt});
    EXPECT_EQ(layout.Active(), UsLayout()) << "an unnamed layout: guessed again";
    layout.Observe({'F', 'f', std::nullopt, true});
    EXPECT_TRUE(layout.CapsLockOn());
}

// KDE's layout service (short names) speaks where the keymap names nothing, and only there.
TEST(Keyboard, TheDesktopNamesTheLayoutWhereTheKeymapDoesNot) {
    CompositorLayout layout;
    layout.KeymapIs({"", ""});
    layout.GroupIs(1);
    layout.DesktopSays({"us", "ru"}, 0);
    EXPECT_EQ(layout.Active(), UsLayout()) << "the desktop, over the guess";
    layout.DesktopSays({"us", "ru"}, 1);
    EXPECT_EQ(layout.Active(), RuLayout());
    layout.KeymapIs({"English (US)", "Russian"});
    layout.GroupIs(0);
    EXPECT_EQ(layout.Active(), UsLayout()) << "a keymap that names its layouts, first";
}

}  // namespace
