// The drill on a learner's weak keys: which keys, and the text made for them.
#include "history/drill.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "history/weak_keys.h"
#include "lessons/course.h"
#include "support/hunspell.h"
#include "text/cp1251.h"

namespace {

// Takes the first character of a UTF-8 literal as its single CP1251 byte. The cast matters:
// Cyrillic codes lie above 0x7F, so a signed char would be negative and match nothing in the sets
// of unsigned char.
unsigned char C(const char* utf8) { return static_cast<unsigned char>(Utf8ToCp1251(utf8)[0]); }

// A key typed `typings` times with `misses` misses and `ms` per hit.
KeyStats Key(unsigned char ch, std::uint64_t typings, std::uint64_t misses, std::uint64_t ms) {
    // `misses` may not exceed `typings`: the subtraction is unsigned and would wrap. Every hit
    // counts as timed, so Key(ж, 100, 30, 200) gives 70 hits, 30 misses and 14000 ms over 70 timed
    // hits.
    KeyStats k;
    k.ch = ch;
    k.tally.hits = typings - misses;
    k.tally.misses = misses;
    k.tally.timedHits = typings - misses;
    k.tally.timeMs = ms * (typings - misses);
    return k;
}

TEST(WeakKeys, TheWeakestByMissesAndTimeAmongKeysTypedOftenEnough) {
    const std::set<unsigned char> letters = LettersMet(RussianCourse(), 20);
    struct Case {
        const char* what;
        std::vector<KeyStats> keys;
        std::vector<unsigned char> weak;
    };
    // Each row keeps at least five keys that can be judged, since with four the choice asks for
    // more typing instead. In the row with too few typings, "ж" has 19 misses and no hit, so it
    // has no time per hit either; with it set aside, "о" is the weakest at 300 ms against 200.
    const Case cases[] = {
        {"misses",
         {Key(C("ф"), 100, 2, 200), Key(C("ы"), 100, 2, 200), Key(C("в"), 100, 2, 200),
          Key(C("а"), 100, 2, 200), Key(C("ж"), 100, 30, 200), Key(C("о"), 100, 2, 200)},
         {C("ж")}},
        {"time",
         {Key(C("ф"), 100, 2, 200), Key(C("ы"), 100, 2, 200), Key(C("в"), 100, 2, 200),
          Key(C("а"), 100, 2, 200), Key(C("з"), 100, 2, 900), Key(C("о"), 100, 2, 200)},
         {C("з")}},
        {"ties go to the lower code",
         {Key(C("ф"), 100, 2, 200), Key(C("ы"), 100, 2, 200), Key(C("в"), 100, 2, 200),
          Key(C("ж"), 100, 20, 400), Key(C("з"), 100, 20, 400), Key(C("о"), 100, 2, 200)},
         {C("ж"), C("з")}},
        {"too few typings of the bad key: not judged",
         {Key(C("ф"), 100, 2, 200), Key(C("ы"), 100, 2, 200), Key(C("в"), 100, 2, 200),
          Key(C("а"), 100, 2, 200), Key(C("ж"), 19, 19, 900), Key(C("о"), 100, 2, 300)},
         {C("о")}},
        {"the space and letters not met are no keys to drill",
         {Key(' ', 100, 60, 900), Key('x', 100, 60, 900), Key(C("ф"), 100, 2, 200),
          Key(C("ы"), 100, 2, 200), Key(C("в"), 100, 2, 200), Key(C("а"), 100, 2, 200),
          Key(C("о"), 100, 9, 200)},
         {C("о")}},
    };
    for (const auto& c : cases) {
        const WeakKeyChoice choice = ChooseWeakKeys(c.keys, letters);
        // The vectors are compared in order, so the tie row also fixes that "ж" comes before "з".
        EXPECT_EQ(choice.keys, c.weak) << c.what;
        EXPECT_EQ(choice.moreTypingNeeded, 0u) << c.what;
    }
    // At most five.
    std::vector<KeyStats> many;
    int i = 0;
    for (const unsigned char ch : letters)
        many.push_back(Key(ch, 100, ++i % 10 == 0 ? 40 : 1, 200));
    EXPECT_LE(ChooseWeakKeys(many, letters).keys.size(), 5u);
}

TEST(WeakKeys, TooLittleHistorySaysHowMuchMoreTypingItTakes) {
    const std::set<unsigned char> letters = LettersMet(RussianCourse(), 20);
    const WeakKeyChoice none = ChooseWeakKeys({}, letters);
    EXPECT_TRUE(none.keys.empty());
    EXPECT_GT(none.moreTypingNeeded, 0u);
    // Four keys typed often enough, a fifth half-way: the estimate shrinks as typing grows.
    const std::vector<KeyStats> some = {Key(C("ф"), 40, 1, 200), Key(C("ы"), 40, 1, 200),
                                        Key(C("в"), 40, 1, 200), Key(C("а"), 40, 1, 200),
                                        Key(C("о"), 10, 1, 200)};
    // Only the direction of the estimate is checked, not its size, so the formula behind it may
    // change as long as more typing lowers it and an unfinished fifth key keeps it above zero.
    const WeakKeyChoice almost = ChooseWeakKeys(some, letters);
    EXPECT_TRUE(almost.keys.empty());
    EXPECT_GT(almost.moreTypingNeeded, 0u);
    EXPECT_LT(almost.moreTypingNeeded, none.moreTypingNeeded);
}

// The share of the given characters among the letters and spaces of a text.
double Share(const std::string& text, const std::set<unsigned char>& chars) {
    // Spaces count in the divisor: two weak letters in a text of four characters give 0.5. An
    // empty text gives 0/0, a NaN, which fails any EXPECT_GE it is put into.
    double n = 0;
    for (const char c : text) n += chars.count(static_cast<unsigned char>(c)) ? 1 : 0;
    return n / static_cast<double>(text.size());
}

TEST(Drill, RealWordsRichInTheWeakKeysOfTheLettersMet) {
    const Course& course = RussianCourse();
    struct Case {
        int lesson;
        std::vector<const char*> weak;
    };
    for (const Case& c :
         {Case{20, {"ж"}}, Case{20, {"й", "з"}}, Case{36, {"ъ", "э", "х"}}, Case{8, {"к", "г"}}}) {
        // The same keys in two shapes: the list goes to MakeDrill, the set to Share for counting.
        std::vector<unsigned char> weak;
        std::set<unsigned char> weakSet;
        for (const char* w : c.weak) {
            weak.push_back(C(w));
            weakSet.insert(C(w));
        }
        const std::set<unsigned char> letters = LettersMet(course, c.lesson);
        // The order of the fields matters: the course's own words first, then the dictionary's.
        const DrillWords words{CourseWords(course, c.lesson),
                               DictionaryWords(DictionaryPathFor(Layout::kRussian))};
        const std::string drill = MakeDrill(weak, letters, words);
        const std::string what = "lesson " + std::to_string(c.lesson) + ", " + c.weak[0];
        // The text is CP1251, one byte a character, so these bounds are lengths in characters.
        EXPECT_GE(drill.size(), 420u) << what;
        EXPECT_LE(drill.size(), 470u) << what;
        // The yardstick is the whole course, lessons 1 to LessonCount() inclusive, not just those
        // up to this lesson. If the weak keys make up 2 % of it, the drill needs at least 6 %.
        std::string courseText;
        for (int n = 1; n <= course.LessonCount(); ++n) courseText += course.Text(n);
        EXPECT_GE(Share(drill, weakSet), 3 * Share(courseText, weakSet))
            << what << ": " << Cp1251ToUtf8(drill);
        // The drill is CP1251, but the groups below and the words given to Hunspell are UTF-8,
        // hence the conversion on insert. The set also leaves each repeated word to be checked
        // once.
        std::set<std::string> asWords;
        std::istringstream in(drill);
        for (std::string w; in >> w;) {
            // Checked byte by byte, so a punctuation mark or a capital outside the met set fails
            // just as an unmet letter does.
            for (const char ch : w) {
                EXPECT_TRUE(letters.count(static_cast<unsigned char>(ch)))
                    << what << ": " << Cp1251ToUtf8(w);
            }
            if (c.lesson > 1) asWords.insert(Cp1251ToUtf8(w));
        }
        // Every word is a real word, but for the course's own home-row groups.
        for (const char* group : {"фывавыф", "ждлолдж", "авыфыва", "олджлдо", "фыва", "олдж",
                                  "авыф", "ждло", "вафы", "джол", "ыфав", "лджо"}) {
            asWords.erase(group);
        }
        const SpellResult spelled = Hunspell(asWords);
        // Without this, a spell checker that did not run could pass for one that found no unknown
        // word. The first unknown word below is read only when the expectation fails, so an empty
        // set is never dereferenced.
        ASSERT_TRUE(spelled.ran) << spelled.detail;
        EXPECT_TRUE(spelled.unknown.empty()) << what << ": " << *spelled.unknown.begin();
    }
}

TEST(Drill, EnglishDrillsComeFromTheEnglishDictionary) {
    std::set<unsigned char> letters;
    for (char c = 'a'; c <= 'z'; ++c) letters.insert(static_cast<unsigned char>(c));
    // No course words are given, so the drill has to be built from the dictionary alone.
    const DrillWords words{{}, DictionaryWords(DictionaryPathFor(Layout::kEnglishUS))};
    const std::string drill = MakeDrill({'q', 'z'}, letters, words);
    EXPECT_GE(drill.size(), 420u);
    // A fixed floor instead of a comparison with a course: at 420 characters, at least 63 must be
    // "q" or "z".
    EXPECT_GE(Share(drill, {'q', 'z'}), 0.15) << drill;
    std::set<std::string> asWords;
    std::istringstream in(drill);
    // No conversion here: the letters are ASCII, the same bytes in CP1251 and UTF-8.
    for (std::string w; in >> w;) asWords.insert(w);
    const SpellResult spelled = Hunspell(asWords, "en_US");
    ASSERT_TRUE(spelled.ran) << spelled.detail;
    EXPECT_TRUE(spelled.unknown.empty()) << *spelled.unknown.begin();
}

}  // namespace
