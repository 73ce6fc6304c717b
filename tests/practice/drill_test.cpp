// The drill on a learner's weak keys: which keys, and the text made for them.
#include "practice/drill.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "fakes/courses.h"
#include "fakes/layouts.h"
#include "history/history_builders.h"
#include "history/sqlite_run_history.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"
#include "practice/weak_keys.h"
#include "support/hunspell.h"
#include "text/cp1251.h"

namespace {

// Tests the way from key tallies to a drill text, and the word lists the text is made of.
// ChooseWeakKeys turns tallies into keys with a weakness; MakeDrill takes such keys, the letters
// met and three word sources (common, course, letter groups) and returns the text; PlanDrill is
// asked for the same starting from a stored history. Words and letters go in as CP1251, one byte a
// letter, so literals are converted on the way in and results converted back to UTF-8 for messages
// and for hunspell. No state passes from one test to the next.
unsigned char C(const char* utf8) { return static_cast<unsigned char>(Utf8ToCp1251(utf8)[0]); }

// A key typed `typings` times with `misses` misses and `ms` per hit.
KeyStats Key(unsigned char ch, std::uint64_t typings, std::uint64_t misses, std::uint64_t ms) {
    KeyStats k;
    k.ch = ch;
    // Misses are taken out of the typings, and time is stored as a total over the hits alone.
    // Key(zh, 19, 19, 900) therefore has no hits and no time at all, whatever `ms` says.
    k.tally.hits = typings - misses;
    k.tally.misses = misses;
    k.tally.timedHits = typings - misses;
    k.tally.timeMs = ms * (typings - misses);
    return k;
}

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Serves as the letters met for the English drills that are made without a course.
std::set<unsigned char> Latin() {
    std::set<unsigned char> letters;
    for (char c = 'a'; c <= 'z'; ++c) letters.insert(static_cast<unsigned char>(c));
    return letters;
}

TEST(WeakKeys, WeakByMissesOrBySlownessAgainstTheLearnersMedian) {
    const std::set<unsigned char> letters = LettersMet(RussianCourse(), 20);
    const auto f = C("ф"), y = C("ы"), v = C("в"), a = C("а"), o = C("о"), zh = C("ж"), z = C("з");
    struct Case {
        const char* what;
        std::vector<KeyStats> keys;
        std::vector<unsigned char> weak;
    };
    // Each key is measured against the median of the keys judged. With a median of 200 ms, 300 ms
    // is a ratio of 1.5 and weak, while 290 ms is 1.45 and not. With a median of 2 misses in 100,
    // 30 misses are weak. Where the median is no miss at all there is nothing to divide by, and a
    // single slip must not count as weakness. Five judged keys are enough for a verdict, as the
    // last three cases show.
    const Case cases[] = {
        {"misses",
         {Key(f, 100, 2, 200), Key(y, 100, 2, 200), Key(v, 100, 2, 200), Key(a, 100, 2, 200),
          Key(zh, 100, 30, 200), Key(o, 100, 2, 200)},
         {zh}},
        {"slowness alone, with no miss at all",
         {Key(f, 100, 0, 200), Key(y, 100, 0, 200), Key(v, 100, 0, 200), Key(a, 100, 0, 200),
          Key(z, 100, 0, 300), Key(o, 100, 0, 210)},
         {z}},
        {"just under one and a half times the median time: not weak",
         {Key(f, 100, 0, 200), Key(y, 100, 0, 200), Key(v, 100, 0, 200), Key(a, 100, 0, 200),
          Key(z, 100, 0, 290), Key(o, 100, 0, 210)},
         {}},
        {"ties go to the lower code",
         {Key(f, 100, 2, 200), Key(y, 100, 2, 200), Key(v, 100, 2, 200), Key(zh, 100, 20, 400),
          Key(z, 100, 20, 400), Key(o, 100, 2, 200)},
         {zh, z}},
        {"too few typings of the bad key: not judged",
         {Key(f, 100, 2, 200), Key(y, 100, 2, 200), Key(v, 100, 2, 200), Key(a, 100, 2, 200),
          Key(zh, 19, 19, 900), Key(o, 100, 2, 300)},
         {o}},
        {"the space and letters not met are no keys to drill",
         {Key(' ', 100, 60, 900), Key('x', 100, 60, 900), Key(f, 100, 2, 200), Key(y, 100, 2, 200),
          Key(v, 100, 2, 200), Key(a, 100, 2, 200), Key(o, 100, 9, 200)},
         {o}},
        {"one slip where the median is none: no key clearly weak",
         {Key(f, 100, 0, 200), Key(y, 100, 0, 200), Key(v, 100, 0, 200), Key(a, 100, 0, 200),
          Key(o, 100, 1, 200)},
         {}},
    };
    for (const auto& c : cases) {
        const WeakKeyChoice choice = ChooseWeakKeys(c.keys, letters);
        EXPECT_EQ(choice.keys, c.weak) << c.what;
        // The two vectors run in parallel: weakness[i] belongs to keys[i].
        EXPECT_EQ(choice.weakness.size(), choice.keys.size()) << c.what;
        EXPECT_EQ(choice.moreTypingNeeded, 0u) << c.what;
        // An empty choice here means that the typing was enough and no key stood out. The next
        // test covers the other reason for an empty choice.
        EXPECT_EQ(choice.noneWeak, c.weak.empty()) << c.what;
        for (const double w : choice.weakness) EXPECT_GE(w, kClearlyWeak) << c.what;
    }
    // At most five, the weakest first, each with its ratio to the median.
    std::vector<KeyStats> many;
    int i = 0;
    // Every fourth letter gets 40 misses in 100 and the rest 2, so the median stays at 2 and more
    // than the allowed five may qualify.
    for (const unsigned char ch : letters) many.push_back(Key(ch, 100, ++i % 4 == 0 ? 40 : 2, 200));
    const WeakKeyChoice five = ChooseWeakKeys(many, letters);
    EXPECT_EQ(five.keys.size(), 5u);
    // Misses and slowness are put on one scale, the ratio to the median: zh has 8 misses against
    // 2, so 4.0, and z takes 600 ms against 200, so 3.0. The larger ratio goes first, though z was
    // passed in before zh.
    const WeakKeyChoice slow =
        ChooseWeakKeys({Key(f, 100, 2, 200), Key(y, 100, 2, 200), Key(v, 100, 2, 200),
                        Key(a, 100, 2, 200), Key(z, 100, 2, 600), Key(zh, 100, 8, 200)},
                       letters);
    // An ASSERT, because the lines below index into the result.
    ASSERT_EQ(slow.keys, (std::vector<unsigned char>{zh, z}));
    EXPECT_DOUBLE_EQ(slow.weakness[0], 4.0);
    EXPECT_DOUBLE_EQ(slow.weakness[1], 3.0);
}

TEST(WeakKeys, TooLittleHistorySaysHowMuchMoreTypingItTakes) {
    const std::set<unsigned char> letters = LettersMet(RussianCourse(), 20);
    const WeakKeyChoice none = ChooseWeakKeys({}, letters);
    EXPECT_TRUE(none.keys.empty());
    // No keys and noneWeak false is how "cannot tell yet" differs from "nothing is weak". A caller
    // that looks at the empty list alone would mix up the two.
    EXPECT_FALSE(none.noneWeak);
    EXPECT_GT(none.moreTypingNeeded, 0u);
    // Four keys typed often enough, a fifth half-way: the estimate shrinks as typing grows.
    const std::vector<KeyStats> some = {Key(C("ф"), 40, 1, 200), Key(C("ы"), 40, 1, 200),
                                        Key(C("в"), 40, 1, 200), Key(C("а"), 40, 1, 200),
                                        Key(C("о"), 10, 1, 200)};
    const WeakKeyChoice almost = ChooseWeakKeys(some, letters);
    EXPECT_TRUE(almost.keys.empty());
    EXPECT_GT(almost.moreTypingNeeded, 0u);
    // Only the direction is checked, not the figure, so the way the estimate is reckoned may
    // change as long as more typing lowers it.
    EXPECT_LT(almost.moreTypingNeeded, none.moreTypingNeeded);
}

// The share of the given characters among the letters and spaces of a text.
double Share(const std::string& text, const std::set<unsigned char>& chars) {
    double n = 0;
    for (const char c : text) n += chars.count(static_cast<unsigned char>(c)) ? 1 : 0;
    // One byte is one character in CP1251, so size() is the length in characters. An empty text
    // gives 0/0, which is not a number, and each comparison with it fails, so an empty drill
    // cannot pass a check on its share.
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
        std::vector<WeakKey> weak;
        std::set<unsigned char> weakSet;
        for (const char* w : c.weak) {
            // Equal weaknesses: this test looks at how rich the drill is in all the weak keys
            // together, and the split between them has its own test below.
            weak.push_back({C(w), 2.0});
            weakSet.insert(C(w));
        }
        const std::set<unsigned char> letters = LettersMet(course, c.lesson);
        const CourseVocabulary vocabulary = CourseWords(course, c.lesson);
        const DrillWords words{CommonWords(RuLayout()), vocabulary.words, vocabulary.groups};
        const std::string drill = MakeDrill(weak, letters, words);
        const std::string what = "lesson " + std::to_string(c.lesson) + ", " + c.weak[0];
        EXPECT_GE(drill.size(), 420u) << what;
        EXPECT_LE(drill.size(), 470u) << what;
        std::string courseText;
        // The measure is the text of the whole course, whichever lesson the drill is for, so a
        // drill for lesson 8 is compared with the same text as one for lesson 36.
        for (int n = 1; n <= course.LessonCount(); ++n) courseText += course.Text(n);
        // If the weak letters make up 2 % of the course, they must make up 6 % or more of the
        // drill.
        EXPECT_GE(Share(drill, weakSet), 3 * Share(courseText, weakSet))
            << what << ": " << Cp1251ToUtf8(drill);
    }
}

// Every drill of a table of weak keys: each single letter met and pairs of letters, early and
// late in the course and in English. No word is unfit; every word is a common word or the
// course's, spelled one way only, of the letters met; letter groups only where too few real
// words can be made; every real word is one hunspell knows.
TEST(Drill, EveryDrillOfATableHoldsOnlyFitRealWords) {
    const Course& course = RussianCourse();
    struct Setting {
        Layout layout;
        int lesson;  // 0: no course, all of a..z
    };
    // The real words of all drills are gathered here and spelled at the end, so hunspell is run
    // once for each dictionary and not once for each of the many drills.
    std::set<std::string> russianWords;
    std::set<std::string> englishWords;
    int drills = 0;
    for (const Setting s :
         {Setting{RuLayout(), 2}, Setting{RuLayout(), 5}, Setting{RuLayout(), 9},
          Setting{RuLayout(), 20}, Setting{RuLayout(), 30}, Setting{RuLayout(), 40},
          Setting{RuLayout(), 47}, Setting{RuLayout(), 53}, Setting{UsLayout(), 0}}) {
        const bool russian = s.layout == RuLayout();
        const std::set<unsigned char> letters = russian ? LettersMet(course, s.lesson) : Latin();
        DrillWords words{CommonWords(s.layout), {}, {}};
        if (russian) {
            CourseVocabulary vocabulary = CourseWords(course, s.lesson);
            words.course = vocabulary.words;
            words.groups = vocabulary.groups;
        }
        const std::set<std::string> common(words.common.begin(), words.common.end());
        // Listed words are kept with ё folded to е, because a drill may spell a word differently
        // from the list it came from. A comparison of exact spellings would reject such a word.
        std::set<std::string> folded;
        for (const std::string& w : words.common) folded.insert(FoldYo(w));
        for (const std::string& w : words.course) folded.insert(FoldYo(w));
        const std::set<std::string> groups(words.groups.begin(), words.groups.end());
        // Single letters, then each letter with the next one met and with one far off.
        std::vector<std::vector<unsigned char>> table;
        const std::vector<unsigned char> met(letters.begin(), letters.end());
        // Three sets of keys for each letter, 78 for the 26 of English. The remainder wraps round
        // at the end: after z (index 25) comes a, (25 + 1) % 26 = 0. The far partner is half the
        // alphabet away, a with n, and comes up again later as n with a, so the order of the weak
        // keys is varied too.
        for (std::size_t i = 0; i < met.size(); ++i) {
            table.push_back({met[i]});
            table.push_back({met[i], met[(i + 1) % met.size()]});
            table.push_back({met[i], met[(i + met.size() / 2) % met.size()]});
        }
        for (const auto& keys : table) {
            std::vector<WeakKey> weak;
            for (const unsigned char k : keys) weak.push_back({k, 2.0});
            const std::string drill = MakeDrill(weak, letters, words);
            ++drills;
            const std::string what = std::string(russian ? "ru" : "en") + " lesson " +
                                     std::to_string(s.lesson) + " keys " + DrillKeysText(keys) +
                                     ": " + Cp1251ToUtf8(drill);
            std::map<std::string, std::string> spelling;
            for (const std::string& w : WordsOf(drill)) {
                EXPECT_FALSE(IsUnfit(w)) << what;
                EXPECT_FALSE(IsUnsuitable(w)) << Cp1251ToUtf8(w) << " in " << what;
                for (const char ch : w) {
                    // Fatal on the first foreign letter: a drill that asks for a key the learner
                    // has not met breaks the basic rule of the lesson, and going on would repeat
                    // the message for many drills.
                    ASSERT_TRUE(letters.count(static_cast<unsigned char>(ch))) << what;
                }
                // try_emplace keeps the spelling stored first and leaves it alone when the folded
                // form comes again. If a drill had "ещё" and later "еще", both would fold to one
                // key, the stored spelling would still be "ещё", and the comparison below would
                // fail.
                const auto [it, isNew] = spelling.try_emplace(FoldYo(w), w);
                EXPECT_EQ(it->second, w) << "both spellings in " << what;
                if (groups.count(w) > 0) {
                    // The lowest Russian lesson in the table is 2, and English is given no groups,
                    // so a group met here is a failure.
                    EXPECT_LE(s.lesson, 1) << "a letter group where real words abound: " << what;
                    // A group is no real word, so it must stay out of the set that hunspell will
                    // judge.
                    continue;
                }
                ASSERT_TRUE(folded.count(FoldYo(w))) << "not a listed word: " << what;
                (russian ? russianWords : englishWords).insert(Cp1251ToUtf8(w));
            }
        }
    }
    // Guards the loops themselves: were the sets of letters to come back empty, no drill would be
    // made and the checks above would pass without testing anything.
    EXPECT_GT(drills, 500);
    for (const auto& [dictionary, words] :
         {std::pair{"ru_RU", russianWords}, std::pair{"en_US", englishWords}}) {
        const SpellResult spelled = Hunspell(words, dictionary);
        // If hunspell could not run, its list of unknown words proves nothing, so that fails the
        // test and does not count as a pass.
        ASSERT_TRUE(spelled.ran) << spelled.detail;
        // The message takes the first element of the set, which is valid only when the set is not
        // empty. GoogleTest evaluates the streamed part on failure only, and failure here means
        // there is an unknown word.
        EXPECT_TRUE(spelled.unknown.empty()) << dictionary << ": " << *spelled.unknown.begin();
    }
}

TEST(Drill, LetterGroupsOnlyWhileFewerThanThirtyRealWordsCanBeMade) {
    const Course& course = RussianCourse();
    const CourseVocabulary forty = CourseWords(course, 40);
    EXPECT_EQ(forty.groups.size(), 12u) << "the groups of lesson 1 and their anagrams up to 40";
    // The groups are still in the vocabulary of lesson 40, "лджо" as an anagram of "олдж" among
    // them. It is therefore MakeDrill that must leave them out at that lesson, as the last case
    // below checks.
    for (const char* group : {"фывавыф", "ждлолдж", "олдж", "лджо"}) {
        EXPECT_NE(std::find(forty.groups.begin(), forty.groups.end(), Utf8ToCp1251(group)),
                  forty.groups.end())
            << group;
    }
    struct Case {
        int lesson;
        bool groups;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{5, false}, Case{40, false}}) {
        const CourseVocabulary vocabulary = CourseWords(course, c.lesson);
        const DrillWords words{CommonWords(RuLayout()), vocabulary.words, vocabulary.groups};
        const std::string drill = MakeDrill({{C("ж"), 2.0}}, LettersMet(course, c.lesson), words);
        bool holdsGroup = false;
        for (const std::string& w : WordsOf(drill)) {
            // One group anywhere in the drill is enough to set the flag. For lessons 2, 5 and 40
            // that means not a single one may appear, while for lesson 1 their number is left
            // open.
            holdsGroup = holdsGroup || std::find(vocabulary.groups.begin(), vocabulary.groups.end(),
                                                 w) != vocabulary.groups.end();
        }
        EXPECT_EQ(holdsGroup, c.groups) << "lesson " << c.lesson << ": " << Cp1251ToUtf8(drill);
        EXPECT_FALSE(drill.empty()) << c.lesson;
    }
}

// The share each weak key has of the weak letters of a drill.
std::map<unsigned char, double> SharesOf(const std::string& drill,
                                         const std::vector<WeakKey>& weak) {
    std::map<unsigned char, double> counts;
    double all = 0;
    for (const char c : drill) {
        for (const WeakKey& k : weak) {
            if (static_cast<unsigned char>(c) == k.ch) {
                // A weak key that never occurs gets no entry in the map, so the caller must ask
                // with count() before at().
                counts[k.ch] += 1;
                all += 1;
            }
        }
    }
    // Turns counts into shares that add up to 1. When no weak letter occurs, the map is empty and
    // the division by zero is never reached.
    for (auto& [ch, n] : counts) n /= all;
    return counts;
}

TEST(Drill, SeveralWeakKeysShareTheDrillInProportionToTheirWeakness) {
    // Without a course there are no course words and no groups, so the English drills rest on the
    // common words alone.
    const DrillWords english{CommonWords(UsLayout()), {}, {}};
    const std::set<unsigned char> letters = LettersMet(RussianCourse(), 40);
    const CourseVocabulary vocabulary = CourseWords(RussianCourse(), 40);
    const DrillWords russian{CommonWords(RuLayout()), vocabulary.words, vocabulary.groups};
    struct Case {
        const char* what;
        bool inEnglish;
        std::vector<WeakKey> weak;
    };
    // Only the relation between the weaknesses matters to the expectation: 4, 2 and 2 ask for a
    // half and two quarters of the weak letters, and 6, 2 and 2 for 60 % and twice 20 %.
    const Case cases[] = {
        {"q z x alike", true, {{'q', 2}, {'z', 2}, {'x', 2}}},
        {"q twice as weak", true, {{'q', 4}, {'z', 2}, {'x', 2}}},
        {"x three times as weak", true, {{'x', 6}, {'z', 2}, {'q', 2}}},
        {"ж ш щ alike", false, {{C("ж"), 2}, {C("ш"), 2}, {C("щ"), 2}}},
        {"ъ twice as weak as э", false, {{C("ъ"), 3}, {C("э"), 1.5}}},
    };
    for (const Case& c : cases) {
        const std::string drill =
            MakeDrill(c.weak, c.inEnglish ? Latin() : letters, c.inEnglish ? english : russian);
        const auto shares = SharesOf(drill, c.weak);
        double weakness = 0;
        for (const WeakKey& k : c.weak) weakness += k.weakness;
        for (const WeakKey& k : c.weak) {
            const double fair = k.weakness / weakness;
            // A key the drill left out counts as a share of 0 and fails the lower bound, where
            // at() alone would throw.
            const double share = shares.count(k.ch) ? shares.at(k.ch) : 0.0;
            // Words come whole, so the split cannot be exact; 30 % either way is allowed. A fair
            // share of 0.5 may come out between 0.35 and 0.65, one of 0.2 between 0.14 and 0.26.
            EXPECT_GE(share, 0.7 * fair) << c.what << ": " << Cp1251ToUtf8(drill);
            EXPECT_LE(share, 1.3 * fair) << c.what << ": " << Cp1251ToUtf8(drill);
        }
    }
}

TEST(Drill, YoIsSpelledAsTheCourseSpellsIt) {
    const Course& course = RussianCourse();
    const auto yo = C("ё");
    struct Case {
        int lesson;
        const char* weak;
        bool yoMet;
    };
    // Lessons 46 and 47 stand on the two sides of the lesson that brings in ё. Both may be given
    // the same word lists, and only the letters met decide the spelling.
    for (const Case c : {Case{40, "е", false}, Case{40, "ъ", false}, Case{46, "е", false},
                         Case{47, "ё", true}, Case{52, "ё", true}}) {
        const std::set<unsigned char> letters = LettersMet(course, c.lesson);
        // Pins down the course first, so that a change in its order of letters shows up here and
        // not as a puzzling failure of the drill below.
        EXPECT_EQ(letters.count(yo) > 0, c.yoMet) << c.lesson;
        const CourseVocabulary vocabulary = CourseWords(course, c.lesson);
        const DrillWords words{CommonWords(RuLayout()), vocabulary.words, vocabulary.groups};
        const std::string drill = MakeDrill({{C(c.weak), 2.0}}, letters, words);
        ASSERT_FALSE(drill.empty()) << c.lesson;
        // Works both ways: before lesson 47 ё may not appear anywhere in the drill, and from then
        // on, with ё as the weak key, it must.
        EXPECT_EQ(drill.find(static_cast<char>(yo)) != std::string::npos, c.yoMet)
            << c.lesson << ": " << Cp1251ToUtf8(drill);
        // The course's spelling wins: "ещё" as lesson 47 writes it, "еще" before.
        for (const std::string& w : WordsOf(drill)) {
            // Both spellings fold to "еще", so the word is found whichever way it was written. A
            // drill that happens not to use the word passes this part unchecked.
            if (FoldYo(w) == Utf8ToCp1251("еще")) {
                EXPECT_EQ(w, Utf8ToCp1251(c.yoMet ? "ещё" : "еще")) << c.lesson;
            }
        }
    }
    // Two spellings of one word in the lists make one word of the drill.
    const DrillWords both{{Utf8ToCp1251("съем"), Utf8ToCp1251("съём")}, {}, {}};
    for (const int lesson : {40, 52}) {
        const std::string drill = MakeDrill({{C("ъ"), 2.0}}, LettersMet(course, lesson), both);
        std::set<std::string> spellings;
        for (const std::string& w : WordsOf(drill)) spellings.insert(w);
        // Exactly one spelling, so an empty drill fails as well.
        EXPECT_EQ(spellings.size(), 1u) << lesson << ": " << Cp1251ToUtf8(drill);
    }
}

// The word lists: common words, ranked, every one known to hunspell and none unfit.
TEST(WordLists, ListsOfCommonWordsThatHunspellKnowsAndNoneUnfit) {
    for (const auto& [layout, dictionary] :
         {std::pair{RuLayout(), "ru_RU"}, std::pair{UsLayout(), "en_US"}}) {
        const std::vector<std::string>& words = CommonWords(layout);
        EXPECT_GE(words.size(), 3000u) << dictionary;
        std::set<std::string> asUtf8;
        std::set<std::string> folded;
        for (const std::string& w : words) {
            EXPECT_FALSE(IsUnfit(w)) << Cp1251ToUtf8(w);
            EXPECT_FALSE(IsUnsuitable(w)) << Cp1251ToUtf8(w);
            // insert() reports false when the folded form is already there, which catches a plain
            // repeat as well as a pair that differs only in ё and е.
            EXPECT_TRUE(folded.insert(FoldYo(w)).second) << "twice: " << Cp1251ToUtf8(w);
            for (const char ch : w) {
                const auto b = static_cast<unsigned char>(ch);
                // In CP1251 the small letters а to я are 0xE0 to 0xFF, and ё lies apart at 0xB8,
                // so it needs its own test. Capitals, hyphens, apostrophes and spaces all fail,
                // which means a listed word is typed with plain letter keys only.
                ASSERT_TRUE(layout == RuLayout() ? (b >= 0xE0 || b == 0xB8)
                                                 : (b >= 'a' && b <= 'z'))
                    << Cp1251ToUtf8(w);
            }
            asUtf8.insert(Cp1251ToUtf8(w));
        }
        const SpellResult spelled = Hunspell(asUtf8, dictionary);
        ASSERT_TRUE(spelled.ran) << spelled.detail;
        EXPECT_TRUE(spelled.unknown.empty()) << dictionary << ": " << *spelled.unknown.begin();
    }
    // The most common first.
    const std::vector<std::string>& russian = CommonWords(RuLayout());
    const auto place = [&](const char* w) {
        // The place is the distance from the front, and a word that is not in the list gets the
        // size of the list.
        return std::find(russian.begin(), russian.end(), Utf8ToCp1251(w)) - russian.begin();
    };
    EXPECT_LT(place("что"), place("дорога"));
    // Being below the size proves that "дорога" is listed. Together with the line above it proves
    // the same for "что", which has to come earlier still.
    EXPECT_LT(place("дорога"), static_cast<std::ptrdiff_t>(russian.size()));
}

TEST(WordLists, TheUnfitListBarsVulgarWordsInEveryFormAndSparesTheirNeighbours) {
    // Inflected forms, spellings with ё and with е, and words with an apostrophe stand beside the
    // base words, since a learner's drill could meet any of them.
    for (const char* unfit :
         {"жопа",     "жопу",    "жид",     "жиды",   "сука",   "суками",    "шлюха",
          "шлюхой",   "рожа",    "ёбаный",  "ебаный", "хуёвый", "пиздец",    "блядь",
          "ass",      "asses",   "anus",    "tit",    "titty",  "tits",      "fucking",
          "shit",     "bitches", "nigger",  "їбати",  "заїбав", "з'їбатися", "йобаний",
          "сракою",   "сцяти",   "гівно",   "дупа",   "цицьки", "шльондра",  "підарас",
          "виблядок", "жидів",   "наволоч", "чорт",   "дідько", "кльовий",   "нафіг"}) {
        EXPECT_TRUE(IsUnfit(Utf8ToCp1251(unfit))) << unfit;
    }
    // These share their opening or some inner letters with a barred word: "title" begins with
    // "tit", and "assist" with "ass". A rule that looked for bare letter sequences would throw
    // them out, so a new entry in the list should be tried against such neighbours.
    for (const char* fit :
         {"жидкий",     "сукно",      "стебли",    "мебель",   "хохлома", "анализ",  "потеха",
          "assist",     "title",      "farther",   "cocoon",   "spice",   "pimple",  "analysis",
          "shift",      "cocktail",   "черта",     "чертёж",   "задача",  "hello",   "shell",
          "їжак",       "йод",        "йога",      "дупло",    "лайнер",  "гімн",    "гімназія",
          "чортополох", "підрахунок", "підрозділ", "підорлик", "жерло",   "жердина", "хрін",
          "сцена",      "наволочка",  "срібло"}) {
        EXPECT_FALSE(IsUnfit(Utf8ToCp1251(fit))) << fit;
    }
}

// Decent words a teacher would still not hand to a child of eight, and the everyday words that
// begin or look like them.
TEST(WordLists, TheUnsuitableListKeepsOutWordsForAdultsAndSparesTheirNeighbours) {
    struct Case {
        const char* what;
        std::vector<const char*> out;
        std::vector<const char*> spared;
    };
    // Barred and spared words are often very close: "kill" is out and "skill" stays, "drug" is out
    // and "drugstore" stays, and "пекло" is out while "пекла" stays. Widening a pattern to catch
    // one more form can therefore easily take an everyday word with it.
    const Case cases[] = {
        {"alcohol, tobacco, drugs",
         {"beer",      "beers",   "rum",     "gin",    "wine",     "vodka",
          "whiskey",   "drunk",   "drunken", "drug",   "drugs",    "cigarette",
          "tobacco",   "пиво",    "пива",    "водка",  "водки",    "пьют",
          "пьёт",      "пьяный",  "пьяница", "коньяк", "сигарета", "наркотики",
          "алкоголик", "горілка", "п'яний",  "тютюн",  "цигарка",  "курити"},
         {"rumor",   "rumble",   "ginger", "engine",   "drink",  "drugstore", "window",
          "вода",    "водитель", "винт",   "винегрет", "стакан", "пить",      "кабачок",
          "героиня", "выпей",    "гора",   "курка",    "курча",  "ціпок"}},
        {"violence, crime, weapons",
         {"kill",    "killed",    "murder", "murderer",   "gun",      "guns",    "bomb",
          "terror",  "terrorist", "horror", "theft",      "thief",    "thieves", "evil",
          "illegal", "crime",     "prison", "jail",       "violence", "убить",   "убийца",
          "убивает", "война",     "войны",  "оружие",     "кровь",    "драка",   "вор",
          "воры",    "украл",     "тюрьма", "преступник", "бьют",     "вбивця",  "війна",
          "зброя",   "рушниця",   "злочин", "в'язниця"},
         {"skill",  "gum",     "gumbo",  "terrace",   "horse",   "chime",  "prism",
          "violet", "убирать", "воин",   "воина",     "кровать", "дракон", "воробей",
          "ворота", "грабли",  "рушник", "вбиральня", "воїн",    "збір"}},
        {"death and disease",
         {"die",      "died",     "dies",    "dying",   "dead",    "deadly",  "death",
          "disease",  "diseases", "cancer",  "toxic",   "poison",  "plague",  "suicide",
          "умер",     "умерла",   "умирает", "смерть",  "мёртвый", "мертвый", "могила",
          "кладбище", "похороны", "погиб",   "болезнь", "чума",    "чумы",    "яд",
          "отравить", "смерть",   "помер",   "мертвий", "цвинтар", "труп"},
         {"diet",  "diesel", "deaf",      "read",  "dear",    "canceled", "poise",
          "plain", "умение", "умеренный", "смело", "могучий", "болеть",   "чумазый",
          "ядро",  "ягода",  "отправить", "труба", "помідор", "смерека",  "могутній"}},
        {"insults",
         {"fool",   "fools",  "stupid",  "dumb",   "loser",   "liar",    "coward",
          "дурак",  "дурака", "дураку",  "дураки", "дура",    "глупец",  "глупца",
          "глупцы", "глупцу", "глупцов", "болван", "негодяй", "подлец",  "тёща",
          "теща",   "тёщу",   "дурень",  "бовдур", "йолоп",   "негідник"},
         {"food", "study", "dumbbell", "lose", "дурачиться", "глупый", "дурниця"}},
        {"adults' themes and devils",
         {"divorce",  "divorced",   "mistress", "lover",    "pregnant",  "naked",
          "gambling", "devil",      "devils",   "любовник", "любовница", "измена",
          "развод",   "беременная", "дьявол",   "бес",      "демон",     "грудь",
          "коханка",  "вагітна",    "диявол",   "біс",      "пекло",     "казино"},
         {"love", "lovely", "marriage", "адрес", "бесплатно", "демонстрация", "изменить",
          "разводить", "грудинка", "кохання", "бісер", "пекла", "пекар", "розгляд"}},
    };
    for (const Case& c : cases) {
        for (const char* word : c.out) {
            EXPECT_TRUE(IsUnsuitable(Utf8ToCp1251(word))) << c.what << ": " << word;
            // IsKeptOut is what the drill tests ask of each word, so being on the unsuitable list
            // has to be enough for it.
            EXPECT_TRUE(IsKeptOut(Utf8ToCp1251(word))) << c.what << ": " << word;
        }
        for (const char* word : c.spared) {
            EXPECT_FALSE(IsUnsuitable(Utf8ToCp1251(word))) << c.what << ": " << word;
        }
    }
    // The loop above covers the unsuitable words only; this word comes from the unfit ones and
    // shows that the joint check asks both.
    EXPECT_TRUE(IsKeptOut(Utf8ToCp1251("жопа"))) << "the unfit words are kept out too";
}

// The lists are of everyday words: the words of computing and of books on philosophy that
// program messages and manual pages brought in stay out, a child's words are in.
TEST(WordLists, EverydayWordsAreInAndTheWordsOfComputingAndPhilosophyOut) {
    struct Case {
        Layout layout;
        std::vector<const char*> in;
        std::vector<const char*> out;
    };
    // Several forms of one word are named, such as "ввод" and "ввода", because the lookup below is
    // exact and the absence of one form says nothing about another.
    const Case cases[] = {
        {UsLayout(),
         {"mother", "house", "tree", "water", "dog", "cat", "apple", "school", "friend", "rain"},
         {"query", "array", "hash", "commit", "void", "database", "prompt", "session", "computer",
          "software", "programmer", "directory", "philosophy"}},
        {RuLayout(),
         {"мама", "дом", "кошка", "собака", "школа", "вода", "лес", "река", "солнце", "друг"},
         {"ввод", "вывод", "ввода", "вывода", "выводов", "доводов", "файл", "опции", "кнопки",
          "цивилизации", "религии", "тирании", "позиции", "философ", "философа", "философы",
          "философии"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& words = CommonWords(c.layout);
        const std::set<std::string> listed(words.begin(), words.end());
        for (const char* w : c.in) EXPECT_TRUE(listed.count(Utf8ToCp1251(w))) << "missing: " << w;
        for (const char* w : c.out) EXPECT_FALSE(listed.count(Utf8ToCp1251(w))) << "listed: " << w;
    }
}

// Drill after drill for one weak key brings other words, each as dense in the key and as fit.
TEST(Drill, EachSeedGivesOtherWordsAsDenseInTheWeakKey) {
    const Course& course = RussianCourse();
    const int last = course.LessonCount();
    const CourseVocabulary vocabulary = CourseWords(course, last);
    const DrillWords russian{CommonWords(RuLayout()), vocabulary.words, vocabulary.groups};
    const DrillWords english{CommonWords(UsLayout()), {}, {}};
    // The measure of density is the list itself, each word taken once with a space after it, so
    // how common a word is carries no weight in it.
    std::string russianText;
    for (const std::string& w : russian.common) russianText += w + " ";
    std::string englishText;
    for (const std::string& w : english.common) englishText += w + " ";
    for (const char* key : {"ц", "у", "в", "b", "g", "m"}) {
        // The key is UTF-8 here. The first byte of a Cyrillic letter lies outside a to z whether
        // char is signed or not, so this one comparison tells the two languages apart.
        const bool inEnglish = key[0] >= 'a' && key[0] <= 'z';
        const unsigned char ch = C(key);
        const std::string& listText = inEnglish ? englishText : russianText;
        std::vector<std::string> drills;
        for (std::uint64_t seed = 0; seed < 6; ++seed) {
            // The length is the usual one and is written out only because the seed comes after it.
            drills.push_back(MakeDrill({{ch, 2.0}}, inEnglish ? Latin() : LettersMet(course, last),
                                       inEnglish ? english : russian, kDrillLength, seed));
        }
        for (std::size_t i = 0; i < drills.size(); ++i) {
            const std::string what =
                std::string(key) + " seed " + std::to_string(i) + ": " + Cp1251ToUtf8(drills[i]);
            // Each drill is compared with the one before it, since that is the repeat a learner
            // would notice. Seeds further apart are not compared.
            if (i > 0) {
                EXPECT_NE(drills[i], drills[i - 1]) << what;
            }
            EXPECT_GE(drills[i].size(), 420u) << what;
            // Other words must not be bought with weaker ones: each seed has to reach three times
            // the share the key has in the list, so 6 % where the list has 2 %.
            EXPECT_GE(Share(drills[i], {ch}), 3 * Share(listText, {ch})) << what;
            for (const std::string& w : WordsOf(drills[i])) EXPECT_FALSE(IsKeptOut(w)) << what;
        }
    }
}

// A run of every letter met, each 30 times; `weak` missed one time in three (misses) or typed
// at 700 ms against 250 (slowness).
RunFigures TypingWithOneWeakKey(const std::set<unsigned char>& letters, unsigned char weak,
                                bool bySlowness) {
    RunCollector collector;
    for (int round = 0; round < 30; ++round) {
        for (const unsigned char c : letters) {
            // Ten misses to 30 hits make a quarter of the typings wrong, while the other keys have
            // none. The wrong key is '#', which is no letter, so the figures hold no pair of
            // confused letters.
            if (c == weak && !bySlowness && round % 3 == 0) collector.Miss(c, '#');
            // 700 ms against a median of 250 is a ratio of 2.8, well above the 1.5 that counts as
            // weak in the tests above.
            collector.Hit(c, c == weak && bySlowness ? 700 : 250);
        }
    }
    return collector.Figures();
}

// The drill a profile gets after each run it types: the same weak key, weak by misses or by
// slowness, gets other words each time.
TEST(Drill, TwoDrillsInARowForTheSameWeakKeyDiffer) {
    struct Case {
        const Course& course;
        const char* key;
    };
    for (const Case& c :
         {Case{RussianCourse(), "ц"}, Case{RussianCourse(), "у"}, Case{RussianCourse(), "в"},
          Case{EnglishCourse(), "b"}, Case{EnglishCourse(), "g"}, Case{EnglishCourse(), "m"}}) {
        for (const bool bySlowness : {false, true}) {
            const std::string what =
                std::string(c.key) + (bySlowness ? " slow" : " missed") + ", drill ";
            // A new history for each key and manner of weakness, so that runs typed for an earlier
            // case cannot shift the median or the choice of key.
            SqliteRunHistory history(":memory:");
            const int lesson = c.course.LessonCount();
            const std::set<unsigned char> letters = LettersMet(c.course, lesson);
            // Records one more finished run with the same figures each time; only its time
            // differs.
            auto type = [&](std::int64_t at) {
                RunRecord run = DrillRun("Ivan.", at);
                run.layout = c.course.TypedOn();
                history.Record(run, TypingWithOneWeakKey(letters, C(c.key), bySlowness));
            };
            type(1'765'000'000);
            const DrillPlan first = PlanDrill(history, "Ivan.", c.course, lesson);
            // The second run is later but otherwise equal, so the weak key stays the same and the
            // only thing left to change is the choice of words.
            type(1'765'000'600);
            const DrillPlan second = PlanDrill(history, "Ivan.", c.course, lesson);
            ASSERT_EQ(first.keys, std::vector<unsigned char>{C(c.key)}) << what;
            // Has to hold before the texts are compared: drills for different keys would differ
            // anyway and prove nothing.
            ASSERT_EQ(second.keys, first.keys) << what;
            EXPECT_NE(first.text, second.text) << what << Cp1251ToUtf8(first.text);
            for (const DrillPlan* plan : {&first, &second}) {
                for (const std::string& w : WordsOf(plan->text)) {
                    EXPECT_FALSE(IsKeptOut(w)) << what << Cp1251ToUtf8(plan->text);
                }
            }
            // Planning again from the same history gives the same text, so showing the drill a
            // second time does not change it under the learner. The variation has to come from
            // what is recorded, not from a clock or a random source.
            EXPECT_EQ(PlanDrill(history, "Ivan.", c.course, lesson).text, second.text)
                << "no new run, no new drill";
        }
    }
}

}  // namespace
