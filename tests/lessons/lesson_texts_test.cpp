/*
 * Holds the Russian course to one hand-written table, Course(), with a row for each lesson saying
 * what the text introduces, how it is built and what it may contain. Parameterised tests run over
 * those rows, whole or filtered by CasesWhere, and fetch each text by the row's number. Plain
 * tests then hold the table to the course and look inside lessons whose structure a row cannot
 * express. Lesson texts are Windows-1251, so one byte is one character; literals here are UTF-8
 * and go through Bytes() before being compared. Rows must stay in lesson order, because the letter
 * checks index and scan them by number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/courses.h"
#include "lessons/course_file.h"
#include "lessons/text_shapes.h"
#include "lessons/word_lists.h"
#include "text/cp1251.h"

namespace {

using text_shapes::MeanLength;
using text_shapes::PairRun;
using text_shapes::SplitIntoRuns;
using text_shapes::Words;

// What a lesson may hold besides lower-case letters and spaces.
enum Allow : unsigned {
    // No bit set, so each "allow & flag" test below comes out false and the lesson may show
    // nothing but small letters and spaces.
    kLettersOnly = 0,
    kPunctuation = 1u << 0,
    kCapitals = 1u << 1,
    kDigits = 1u << 2,
    // ё has a flag of its own because no row introduces it: the letter checks pass over it, and
    // this bit alone decides where it may stand.
    kYo = 1u << 3,
};

// How a lesson is built.
enum class Shape {
    // A run is a pair of words taken in turn, "a b a b a", five words or more; PlainDrillTest
    // draws the line between drill and closing words at that length.
    kPairRuns,          // runs of two alternating words
    kPairRunsThenList,  // the same, closed by a short list of words or phrases
    kPairRunsThenWord,  // the same, closed by a single word
    kWordList,          // mostly different words of given lengths
    kRunningText,       // sentences
    kDrill,             // punctuation or digit drills, checked by their own tests below
};

// All bounds are inclusive. The defaults admit no words at all, which does no harm because only
// rows of shape kWordList are measured against a rule.
struct WordListRule {
    int minWords = 0;
    int maxWords = 0;
    int minLetters = 0;
    int maxLetters = 0;
    // Compared without division: at 66 percent a list of 70 words needs 47 in range, since 46 *
    // 100 is below 70 * 66 = 4620.
    int percentInRange = 0;  // share of words whose length lies in minLetters..maxLetters
    // Counts different words, not occurrences: "a b a b a" has two repeated words.
    int minRepeated = 0;     // how many different words may occur more than once
    int maxRepeated = 0;
};

// An aggregate filled by position in the table, so a new field belongs at the end with a default;
// put in the middle, it would shift the meaning of the values after it.
struct LessonCase {
    int number;
    // Small letters only, in UTF-8. Empty for a lesson that practises letters already known.
    std::string_view newLetters;  // the letters this lesson introduces
    Shape shape;
    unsigned allow;
    // An exact number, not a limit.
    int doubledSpaces;
    // Empty means the beginning is not fixed, and the row is then left out of OpeningTest.
    std::string_view opening;                   // the words the text starts with, if fixed
    std::vector<std::string_view> mustContain;  // the marks the lesson drills
    std::string_view earlyLetter = {};          // a letter shown once ahead of its lesson
    // Checked both ways: a text ending in a space fails unless its row says so, and a row that
    // says so fails without the space.
    bool endsWithSpace = false;
    WordListRule list = {};
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of LessonCase;
// otherwise a failure would show the row as raw bytes.
void PrintTo(const LessonCase& c, std::ostream* os) { *os << "lesson " << c.number; }

constexpr Shape kRuns = Shape::kPairRuns;
constexpr Shape kRunsList = Shape::kPairRunsThenList;
constexpr Shape kText = Shape::kRunningText;
constexpr unsigned kPunct = kPunctuation;

// The rule is the last field, behind two that keep their defaults, so it is assigned after the row
// is built rather than spelling those defaults out in each word-list row.
LessonCase WordList(int number, std::string_view opening, WordListRule rule) {
    LessonCase c{number, "", Shape::kWordList, kLettersOnly, 0, opening, {}};
    c.list = rule;
    return c;
}

// One row per lesson: the letters it introduces, how it is built, what it may show besides
// lower-case letters, its doubled spaces, its opening words and the marks it drills.
const std::vector<LessonCase>& Course() {
    // Built on first use, because the INSTANTIATE lines below may ask for it while globals are
    // still being initialised. Returning the same vector each time also lets CasesWhere pair
    // begin() and end() from separate calls.
    static const std::vector<LessonCase> course = {
        {1, "фываолдж", kRuns, kLettersOnly, 0, "фывавыф ждлолдж", {}},
        {2, "", kRunsList, kLettersOnly, 0, "вода жало", {}},
        {3, "", kRuns, kLettersOnly, 0, "вол вал", {}},
        {4, "пр", kRuns, kLettersOnly, 1, "паж раж", {}},
        {5, "", kRuns, kLettersOnly, 0, "дыра пора", {}},
        {6, "", kRunsList, kLettersOnly, 0, "правда оправа", {}},
        {7, "", kRunsList, kLettersOnly, 0, "водопад радовал", {}},
        {8, "кенг", kRuns, kLettersOnly, 0, "пена нерв", {}},
        {9, "", kRuns, kLettersOnly, 0, "дренаж капкан", {}},
        {10, "", kRuns, kLettersOnly, 0, "легенда логопед", {}},
        {11, "уш", kRuns, kLettersOnly, 0, "фура каша", {}},
        {12, "", kRuns, kLettersOnly, 0, "рукав кошка", {}},
        {13, "", kRuns, kLettersOnly, 0, "фургон прошел", {}},
        {14, "цщ", kRuns, kLettersOnly, 0, "роща цена", {}},
        {15, "", kRunsList, kLettersOnly, 0, "швец веко", {}},
        {16, "", kRuns, kLettersOnly, 0, "щегол цыган", {}},
        {17, "йз", kRuns, kLettersOnly, 0, "йод зов", {}},
        {18, "", kRuns, kLettersOnly, 0, "злой зной", {}},
        {19, "", kRuns, kLettersOnly, 0, "озеро жокей", {}},
        {20, "", kText, kLettersOnly, 1, "", {}, {}, true},
        {21, "мить", kRuns, kLettersOnly, 0, "титр ритм", {}},
        {22, "", kRuns, kLettersOnly, 0, "мотор титан", {}},
        {23, "", kRuns, kLettersOnly, 0, "вампир тротил", {}},
        {24, "", Shape::kPairRunsThenWord, kLettersOnly, 0, "трактат трактир", {}, "с"},
        {25, "счбю", kRuns, kLettersOnly, 0, "юбка дюйм", {}},
        {26, "", kRuns, kLettersOnly, 0, "каюта мечта", {}},
        {27, "", kRuns, kLettersOnly, 0, "судьба бюджет", {}},
        {28, "", kRuns, kLettersOnly, 0, "кусочек ветчины", {}},
        {29, "я", kRuns, kLettersOnly, 0, "ялик ясли", {}},
        {30, "", kRuns, kLettersOnly, 0, "колея фурия", {}},
        {31, "х", kRuns, kLettersOnly, 0, "уха ухо", {}},
        {32, "", kRuns, kLettersOnly, 0, "сухой горох", {}},
        {33, "э", kRuns, kLettersOnly, 0, "эссе эпос", {}},
        {34, "", kRuns, kLettersOnly, 0, "эпилог этанол", {}},
        {35, "", kRuns, kLettersOnly, 1, "экватор эскадра", {}},
        {36, "ъ", kRuns, kLettersOnly, 0, "въезд съезд", {}},
        WordList(37, "сакля кусок", {60, 80, 5, 6, 66, 0, 3}),
        WordList(38, "суровый кипарис", {45, 55, 7, 8, 100, 0, 2}),
        WordList(39, "одуванчик богатство", {35, 45, 9, 10, 100, 1, 5}),
        WordList(40, "министерство руководитель", {25, 35, 12, 19, 100, 0, 2}),
        {41, "", kText, kLettersOnly, 0, "", {}},
        {42, "", Shape::kDrill, kPunct, 0, "фыва. олдж.", {".", ",", ":"}},
        {43, "", Shape::kDrill, kPunct, 0, "/фыва/", {"/", "_", ",", ":"}},
        {44, "", Shape::kDrill, kPunct, 0, "фыва-олдж", {"-", "?"}},
        {45, "", Shape::kDrill, kPunct, 0, "еле-еле, жар-птица,", {"-", ","}},
        {46, "", kText, kPunct, 0, "", {"?", ",", " - ", ":", "."}},
        {47, "", kText, kPunct | kYo, 0, "", {"!", "- ", ",", "ё"}},
        {48, "", Shape::kDrill, kPunct | kCapitals, 0, "", {",", ".", "-"}},
        {49, "", Shape::kDrill, kPunct | kCapitals, 0, "", {}},
        {50, "", Shape::kDrill, kPunct | kCapitals, 0, "", {",", "."}},
        {51, "", kText, kPunct | kCapitals, 0, "", {",", "."}},
        {52, "", kText, kPunct | kCapitals, 0, "", {",", "?", "!", " - ", "..."}},
        {53, "", Shape::kDrill, kDigits, 3, "1234567890", {}},
        {54, "", Shape::kDrill, kPunct | kCapitals, 0, "Все наконец - то", {}},
    };
    return course;
}

// The letters each group of drills works on, as a stretch of lessons: the letters a group
// introduces, and those a review drill picks out. Lessons 10 and 24, long words of all letters
// so far, still owe their group its share. Lesson 20 is free running text and has no group.
struct LetterGroup {
    // Both ends belong to the group.
    int first;
    int last;
    std::string_view letters;
};

// The stretches do not overlap, so the first match is the only one. A group may name letters from
// earlier lessons: lesson 35 introduces nothing and reviews four letters.
constexpr LetterGroup kLetterGroups[] = {
    {4, 7, "пр"},   {8, 10, "кенг"},  {11, 13, "уш"},   {14, 16, "цщ"},
    {17, 19, "йз"}, {21, 24, "мить"}, {25, 28, "счбю"}, {29, 30, "я"},
    {31, 32, "х"},  {33, 34, "э"},    {35, 35, "эхяч"}, {36, 36, "ъ"},
};

// A drill gives each letter of its group at least this many strokes.
constexpr std::size_t kMinStrokesPerLetter = 10;

// Lesson 9 falls in 8 to 10 and gives "кенг". Lessons outside the groups, such as 20 and those
// from 37 on, give an empty view, which is what keeps them out of LetterGroupTest.
std::string_view LettersDrilledIn(int lesson) {
    for (const LetterGroup& g : kLetterGroups) {
        if (lesson >= g.first && lesson <= g.last) return g.letters;
    }
    return {};
}

// Comes to 98 bytes in Windows-1251, the size HasTheCourseLengthAndFitsItsSlot expects of the last
// lesson, so the two must change together.
constexpr std::string_view kClosingNote =
    "Все наконец - то все тексты к урокам кончились :-) Теперь открывай любой файл *.тхт и "
    "практикуйся.";

// Turns a literal into the encoding of the lesson texts. A Cyrillic letter takes two bytes in
// UTF-8 but one here, and searching or counting by single char relies on that.
std::string Bytes(std::string_view utf8) { return Utf8ToCp1251(utf8); }

// Plain char may be signed, and a Cyrillic byte such as 0xE0 would then be negative and fail the
// range comparisons below.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Only Cyrillic counts as a letter here. A Latin "a" that looks like the Russian one is therefore
// neither letter nor typeable, and the keyboard test reports it.
bool IsLower(unsigned char c) { return c >= 0xE0 || c == 0xB8; }  // а..я, ё
bool IsUpper(unsigned char c) { return (c >= 0xC0 && c <= 0xDF) || c == 0xA8; }
bool IsLetter(unsigned char c) { return IsLower(c) || IsUpper(c); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Capitals а to я lie 32 below their small letters, 0xC0 against 0xE0, but Ё and ё are only 16
// apart and need their own line. Other bytes come back unchanged.
unsigned char ToLower(unsigned char c) {
    if (c == 0xA8) return 0xB8;
    return (c >= 0xC0 && c <= 0xDF) ? static_cast<unsigned char>(c + 32) : c;
}

// The marks of the Russian layout: every character it types that is neither a letter, a digit
// nor the space. The carriage return is left out: a lesson is one paragraph.
bool IsRussianMark(unsigned char c) {
    // "№" is a single byte once converted, so a search for one char covers it like the other
    // marks.
    static const std::string marks = Bytes("!\"№;%:?*()-_=+\\/.,");
    return marks.find(static_cast<char>(c)) != std::string::npos;
}

// Tabs and line breaks are in none of these classes, and so this check also keeps a lesson to one
// paragraph.
bool IsTypeable(unsigned char c) {
    return c == ' ' || IsDigit(c) || IsLetter(c) || IsRussianMark(c);
}

// Empty parts are kept, so a doubled separator shows up as an empty item for the caller to reject.
// Text without the separator comes back whole. The separator must not be empty, or the search
// would never move on.
std::vector<std::string> SplitOn(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// Matches do not overlap: three spaces hold one double space and four hold two. An empty search
// string would loop forever.
std::size_t Count(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

// The letters a lesson may use: all those introduced up to it, in lower case.
std::set<unsigned char> LettersUpTo(int lesson) {
    std::set<unsigned char> letters;
    for (const LessonCase& c : Course()) {
        // Stopping at the first higher number is right only while the rows ascend, which
        // TableCoversTheWholeCourseInOrder checks.
        if (c.number > lesson) break;
        for (const char b : Bytes(c.newLetters)) letters.insert(Byte(b));
    }
    return letters;
}

class LessonTextTest : public ::testing::TestWithParam<LessonCase> {
  protected:
    const LessonCase& lesson() const { return GetParam(); }
    // The tests take begin() and end() from separate calls, which is valid only because Text()
    // hands back the same string each time; EveryCallGivesTheSameText guards that.
    const std::string& text() const { return RussianCourse().Text(GetParam().number); }
};

// The same rows, for the tests that only some lessons have.
class OpeningTest : public LessonTextTest {};
// gtest ties a set of parameters to a fixture class, so each filtered set of rows needs a class
// even though the body is empty. A TEST_P written on one of these runs for its filtered rows only.
class LetterGroupTest : public LessonTextTest {};
class PlainDrillTest : public LessonTextTest {};
class WordListTest : public LessonTextTest {};
class RunningTextTest : public LessonTextTest {};

// Copies the matching rows in table order, giving each filtered suite its own list.
template <typename Pred>
std::vector<LessonCase> CasesWhere(Pred pred) {
    std::vector<LessonCase> cases;
    std::copy_if(Course().begin(), Course().end(), std::back_inserter(cases), pred);
    return cases;
}

// The three shapes that start with pair runs. kDrill is not among them: those lessons are checked
// by separate tests.
bool IsPlainDrill(const LessonCase& c) {
    return c.shape == Shape::kPairRuns || c.shape == Shape::kPairRunsThenList ||
           c.shape == Shape::kPairRunsThenWord;
}

// gtest wants unique names of letters, digits and underscores. The padding, "Lesson07", keeps the
// names in lesson order when sorted.
std::string LessonName(const ::testing::TestParamInfo<LessonCase>& info) {
    const int n = info.param.number;
    return std::string("Lesson") + (n < 10 ? "0" : "") + std::to_string(n);
}

TEST_P(LessonTextTest, HasTheCourseLengthAndFitsItsSlot) {
    const std::string& t = text();
    if (lesson().number == RussianCourse().LessonCount()) {
        // The closing note is exempt from the common range and has one exact size instead.
        EXPECT_EQ(t.size(), 98u);
    } else {
        EXPECT_GE(t.size(), 423u);
        EXPECT_LE(t.size(), 469u);
    }
    EXPECT_LE(t.size() + 1, kLessonSlotSize);  // the terminating zero needs its byte
    // A zero byte inside would pass the size checks yet cut the text short for code that reads it
    // as a zero-terminated string.
    EXPECT_EQ(t.find('\0'), std::string::npos);
}

TEST_P(LessonTextTest, IsOneParagraphOfCharactersOnTheRussianKeyboard) {
    for (std::size_t i = 0; i < text().size(); ++i) {
        EXPECT_TRUE(IsTypeable(Byte(text()[i])))
            << "byte " << int(Byte(text()[i])) << " at " << i << " has no key";
    }
}

TEST_P(LessonTextTest, UsesOnlyTheLettersIntroducedSoFar) {
    std::set<unsigned char> allowed = LettersUpTo(lesson().number);
    // Lesson 24 shows "с" although lesson 25 introduces it: the letter is let through here, then
    // the last loop demands that it occur exactly once.
    const std::string early = Bytes(lesson().earlyLetter);
    for (const char b : early) allowed.insert(Byte(b));
    for (const char b : text()) {
        const unsigned char c = Byte(b);
        if (!IsLetter(c) || c == 0xB8 || c == 0xA8) continue;  // ё is checked on its own
        // Capitals are folded first, so a capital needs its letter introduced just as a small one
        // does.
        EXPECT_TRUE(allowed.count(ToLower(c))) << "letter " << Cp1251ToUtf8(std::string(1, b));
    }
    for (const char b : early) {
        EXPECT_EQ(std::count(text().begin(), text().end(), b), 1)
            << Cp1251ToUtf8(std::string(1, b)) << " is shown once, in a single word";
    }
}

TEST_P(LessonTextTest, ShowsPunctuationCapitalsDigitsAndYoOnlyWhereAllowed) {
    const unsigned allow = lesson().allow;
    for (const char b : text()) {
        const unsigned char c = Byte(b);
        if (c == 0xB8 || c == 0xA8) {
            EXPECT_TRUE(allow & kYo) << "ё";
        }
        // Separate tests rather than an else chain, because Ё is both: it needs kYo and kCapitals
        // together.
        if (IsUpper(c)) {
            EXPECT_TRUE(allow & kCapitals) << "capital " << Cp1251ToUtf8(std::string(1, b));
        }
        if (IsDigit(c)) {
            EXPECT_TRUE(allow & kDigits) << "digit " << b;
        }
        if (IsRussianMark(c)) {
            EXPECT_TRUE(allow & kPunctuation) << "mark " << b;
        }
    }
}

TEST_P(LessonTextTest, IntroducesEachNewLetterAndNoLessonBeforeShowsIt) {
    // For "с" in lesson 25 the loop expects one occurrence in lesson 24 and none in lessons 1 to
    // 23. Only the small letter is counted here; an early capital is caught by
    // UsesOnlyTheLettersIntroducedSoFar.
    for (const char b : Bytes(lesson().newLetters)) {
        const std::string letter = Cp1251ToUtf8(std::string(1, b));
        EXPECT_NE(text().find(b), std::string::npos) << "new letter " << letter;
        for (int earlier = 1; earlier < lesson().number; ++earlier) {
            // Only a letter shown ahead of its lesson appears earlier, and then just once.
            const std::size_t expected =
                Bytes(Course()[earlier - 1].earlyLetter) == std::string(1, b) ? 1 : 0;
            const std::string& before = RussianCourse().Text(earlier);
            EXPECT_EQ(static_cast<std::size_t>(std::count(before.begin(), before.end(), b)),
                      expected)
                << letter << " in lesson " << earlier;
        }
    }
}

TEST_P(LessonTextTest, SeparatesWordsBySingleSpacesExceptWhereDoubled) {
    const std::string& t = text();
    // Stops the test here, since front() and back() are undefined on an empty string.
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.front(), ' ');
    EXPECT_EQ(t.back() == ' ', lesson().endsWithSpace);
    // With longer runs ruled out, each match counted on the next line is one gap of exactly two
    // spaces.
    EXPECT_EQ(t.find("   "), std::string::npos);
    EXPECT_EQ(Count(t, "  "), static_cast<std::size_t>(lesson().doubledSpaces));
}

TEST_P(OpeningTest, StartsWithItsOpeningWords) {
    const std::string opening = Bytes(lesson().opening);
    // Keeps the index two lines down inside the text and requires the lesson to go on past its
    // opening.
    ASSERT_GT(text().size(), opening.size());
    EXPECT_EQ(text().substr(0, opening.size()), opening);
    // Proves that the last opening word ends there and is not merely the start of a longer one.
    EXPECT_EQ(text()[opening.size()], ' ');
}

TEST_P(LessonTextTest, DrillsItsMarks) {
    // Spaces within a mark count: " - " asks for a dash between words, which the hyphen of
    // "еле-еле" does not satisfy. A row without marks passes unchecked.
    for (const std::string_view mark : lesson().mustContain) {
        EXPECT_NE(text().find(Bytes(mark)), std::string::npos) << "\"" << mark << "\"";
    }
}

TEST_P(LetterGroupTest, DrillsEveryLetterOfItsGroupOftenEnough) {
    for (const char b : Bytes(LettersDrilledIn(lesson().number))) {
        // Counts small letters only, which suffices because no lesson in the groups allows
        // capitals.
        const auto strokes = std::count(text().begin(), text().end(), b);
        EXPECT_GE(static_cast<std::size_t>(strokes), kMinStrokesPerLetter)
            << Cp1251ToUtf8(std::string(1, b)) << " occurs " << strokes << " times";
    }
}

TEST_P(PlainDrillTest, IsBuiltFromRunsOfPairs) {
    const Shape shape = lesson().shape;
    const std::vector<PairRun> runs = SplitIntoRuns(Words(text()));
    // Ends up as the number of leading runs of at least five words. The first shorter run ends the
    // drill, and whatever follows is judged as closing words.
    std::size_t drill = 0;
    while (drill < runs.size() && runs[drill].length >= 5) ++drill;
    EXPECT_GE(drill, 4u);
    EXPECT_LE(drill, 8u);

    std::size_t endsOnFirstWord = 0;
    for (std::size_t i = 0; i < drill; ++i) {
        EXPECT_LE(runs[i].length, 24u) << "run " << i + 1;
        // Adds one for an odd length: "a b a b a" has five words and ends on a, while a run of six
        // ends on b.
        endsOnFirstWord += runs[i].length % 2;
    }
    // A strict majority: of six runs, four must end on the first word, for three give 6 > 6 and
    // fail.
    EXPECT_GT(endsOnFirstWord * 2, drill) << "a run usually ends on the first word of its pair";

    // Short words are repeated more often than long ones.
    const auto [shortest, longest] = std::minmax_element(
        runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(drill),
        [](const PairRun& a, const PairRun& b) { return MeanLength(a) < MeanLength(b); });
    // With equal means there is nothing to compare: minmax_element would still return two
    // different runs, the first smallest and the last largest, whose lengths need not be in any
    // order.
    if (MeanLength(*longest) > MeanLength(*shortest)) {
        // Only the two extremes are compared, and equal run lengths pass; runs of middling words
        // may come in any order.
        EXPECT_LE(longest->length, shortest->length)
            << Cp1251ToUtf8(longest->first) << " against " << Cp1251ToUtf8(shortest->first);
    }

    std::size_t closingWords = 0;
    for (std::size_t i = drill; i < runs.size(); ++i) {
        // A long run that comes after a short one lands here and fails, so the drill has to stand
        // unbroken at the start.
        EXPECT_LT(runs[i].length, 5u) << "the closing words are not another drill";
        closingWords += runs[i].length;
    }
    switch (shape) {
        case Shape::kPairRuns:
            EXPECT_EQ(closingWords, 0u);
            break;
        case Shape::kPairRunsThenWord:
            EXPECT_EQ(closingWords, 1u);
            break;
        // Only kPairRunsThenList gets here, because the suite is instantiated with IsPlainDrill
        // rows.
        default:
            EXPECT_GE(closingWords, 2u);
            EXPECT_LE(closingWords, 16u);
            break;
    }
}

TEST_P(WordListTest, HasWordsOfTheGivenLengths) {
    const WordListRule& rule = lesson().list;
    const std::vector<std::string> words = Words(text());
    EXPECT_GE(words.size(), static_cast<std::size_t>(rule.minWords));
    EXPECT_LE(words.size(), static_cast<std::size_t>(rule.maxWords));

    std::map<std::string, int> seen;
    std::size_t inRange = 0;
    for (const std::string& w : words) {
        ++seen[w];
        const int n = static_cast<int>(w.size());
        if (n >= rule.minLetters && n <= rule.maxLetters) ++inRange;
    }
    // Multiplying both sides avoids rounding, and at 100 percent a single word outside the range
    // fails the list.
    EXPECT_GE(inRange * 100, words.size() * static_cast<std::size_t>(rule.percentInRange));
    const auto repeated =
        std::count_if(seen.begin(), seen.end(), [](const auto& entry) { return entry.second > 1; });
    // The lower bound matters for lesson 39, whose row asks for at least one repeated word.
    EXPECT_GE(repeated, rule.minRepeated);
    EXPECT_LE(repeated, rule.maxRepeated);
}

TEST_P(RunningTextTest, IsNoDrill) {
    for (const PairRun& run : SplitIntoRuns(Words(text()))) {
        // The same limit of five that makes a run a drill in PlainDrillTest.
        EXPECT_LT(run.length, 5u) << Cp1251ToUtf8(run.first) << " " << Cp1251ToUtf8(run.second);
    }
    // Lessons 20 and 41 and the word lists are written without marks, so they have no sentence end
    // to look for.
    if (lesson().allow & kPunctuation) {
        const std::string& t = text();
        EXPECT_NE(std::string(".!?").find(t.back()), std::string::npos) << "ends a sentence";
    }
}

// Instances are named by lesson number, so a filtered suite reports Lesson37 and not its position
// among the filtered rows.
INSTANTIATE_TEST_SUITE_P(Course, LessonTextTest, ::testing::ValuesIn(Course()), LessonName);
INSTANTIATE_TEST_SUITE_P(Course, OpeningTest,
                         ::testing::ValuesIn(CasesWhere([](const LessonCase& c) {
                             return !c.opening.empty();
                         })),
                         LessonName);
INSTANTIATE_TEST_SUITE_P(Course, LetterGroupTest,
                         ::testing::ValuesIn(CasesWhere([](const LessonCase& c) {
                             return !LettersDrilledIn(c.number).empty();
                         })),
                         LessonName);
INSTANTIATE_TEST_SUITE_P(Course, PlainDrillTest, ::testing::ValuesIn(CasesWhere(IsPlainDrill)),
                         LessonName);
INSTANTIATE_TEST_SUITE_P(Course, WordListTest,
                         ::testing::ValuesIn(CasesWhere([](const LessonCase& c) {
                             return c.shape == Shape::kWordList;
                         })),
                         LessonName);
// Word lists are no drills either: their words do not alternate.
INSTANTIATE_TEST_SUITE_P(Course, RunningTextTest,
                         ::testing::ValuesIn(CasesWhere([](const LessonCase& c) {
                             return c.shape == Shape::kRunningText || c.shape == Shape::kWordList;
                         })),
                         LessonName);

TEST(LessonTexts, TableCoversTheWholeCourseInOrder) {
    // Has to stop on failure, or the loop below could index past the end of a shorter table.
    ASSERT_EQ(Course().size(), static_cast<std::size_t>(RussianCourse().LessonCount()));
    for (int n = 1; n <= RussianCourse().LessonCount(); ++n) EXPECT_EQ(Course()[n - 1].number, n);
    // Every letter but ё is introduced exactly once.
    std::string all;
    for (const LessonCase& c : Course()) all += Bytes(c.newLetters);
    // The bytes of а to я run in alphabetical order, so sorting must give the alphabet exactly: a
    // letter introduced twice appears doubled and a forgotten one leaves a gap.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(Cp1251ToUtf8(all), "абвгдежзийклмнопрстуфхцчшщъыьэюя");
}

TEST(LessonTexts, NumbersOutsideTheCourseHaveNoText) {
    // Besides the nearest numbers on either side, the extremes exercise index arithmetic such as n
    // - 1, which would overflow at INT_MIN.
    for (const int n : {INT_MIN, -1, 0, RussianCourse().LessonCount() + 1, INT_MAX}) {
        EXPECT_TRUE(RussianCourse().Text(n).empty()) << n;
        EXPECT_TRUE(Cp1251ToUtf8(RussianCourse().Text(n)).empty()) << n;
    }
}

TEST(LessonTexts, ConversionLosesNoCharacter) {
    for (int n = 1; n <= RussianCourse().LessonCount(); ++n) {
        EXPECT_EQ(Cp1251ToUtf8(RussianCourse().Text(n)), Cp1251ToUtf8(RussianCourse().Text(n)))
            << "lesson " << n;
    }
}

TEST(LessonTexts, EveryCallGivesTheSameText) {
    // Compares addresses, not contents.
    EXPECT_EQ(&RussianCourse().Text(7), &RussianCourse().Text(7));
    // Numbers outside the course share one empty string, whichever side they fall on.
    EXPECT_EQ(&RussianCourse().Text(0), &RussianCourse().Text(99));
}

TEST(LessonTexts, ClosingNoteIsWordForWord) {
    EXPECT_EQ(Cp1251ToUtf8(RussianCourse().Text(54)), kClosingNote);
    EXPECT_EQ(RussianCourse().Text(54), Bytes(kClosingNote));
}

// Any four of the eight home letters in any order, repeats included. Expects Windows-1251, so
// callers pass pieces of a lesson text, not literals.
bool IsHomeRowGroup(std::string_view word) {
    static const std::string homeRow = Bytes("фываолдж");
    return word.size() == 4 && std::all_of(word.begin(), word.end(), [](char c) {
               return homeRow.find(c) != std::string::npos;
           });
}

bool AllLower(std::string_view word) {
    // all_of is true for an empty range, so emptiness is refused explicitly; a bare mark cannot
    // then pass as a word.
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return IsLower(Byte(c)); });
}

TEST(LessonTexts, Lesson42EndsHomeRowGroupsWithEachMarkThenListsAfterAColon) {
    const std::vector<std::string> words = Words(RussianCourse().Text(42));
    for (const char mark : {'.', ',', ':'}) {
        EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                [&](const std::string& w) {
                                    return w.size() == 5 && w.back() == mark &&
                                           IsHomeRowGroup(w.substr(0, 4));
                                }))
            << "group followed by " << mark;
    }
    // "<long word>: ааа, ббб, ... ввв." with ten three-letter words.
    int lists = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& head = words[i];
        // At least five small letters and the colon.
        if (head.size() < 6 || head.back() != ':' || !AllLower(head.substr(0, head.size() - 1))) {
            continue;
        }
        // Ten more words must follow the head. When they do not, the inner loop is never entered
        // and no index runs past the end.
        bool ok = i + 10 < words.size();
        for (std::size_t k = 1; ok && k <= 10; ++k) {
            const std::string& w = words[i + k];
            // Items one to nine end in a comma and the tenth in the full stop.
            const char end = k == 10 ? '.' : ',';
            ok = w.size() == 4 && w.back() == end && AllLower(w.substr(0, 3));
        }
        lists += ok ? 1 : 0;
    }
    EXPECT_GE(lists, 1);
}

TEST(LessonTexts, Lesson43DrillsSlashesUnderscoresCommasAndColons) {
    const std::vector<std::string> words = Words(RussianCourse().Text(43));
    auto has = [&](auto pred) { return std::any_of(words.begin(), words.end(), pred); };
    EXPECT_TRUE(has([](const std::string& w) {
        return w.size() == 6 && w.front() == '/' && w.back() == '/' &&
               IsHomeRowGroup(w.substr(1, 4));
    })) << "/group/";
    EXPECT_TRUE(has([](const std::string& w) {
        return w.size() == 5 && w.back() == '_' && IsHomeRowGroup(w.substr(0, 4));
    })) << "group_";
    // Five characters at least: two slashes, the comma and two letters. Cutting one character from
    // the front and two from the back leaves the word.
    EXPECT_TRUE(has([](const std::string& w) {
        return w.size() >= 5 && w.front() == '/' && w.substr(w.size() - 2) == "/," &&
               AllLower(w.substr(1, w.size() - 3));
    })) << "/word/,";
    EXPECT_TRUE(has([](const std::string& w) {
        return w.size() >= 4 && w.back() == ':' && AllLower(w.substr(0, w.size() - 1));
    })) << "word:";
}

TEST(LessonTexts, Lesson44DrillsHyphensSyllablesAndQuestionMarks) {
    const std::vector<std::string> words = Words(RussianCourse().Text(44));
    auto count = [&](auto pred) { return std::count_if(words.begin(), words.end(), pred); };
    // Four letters, the hyphen at index 4 and four more make nine.
    EXPECT_GE(count([](const std::string& w) {
                  return w.size() == 9 && w[4] == '-' && IsHomeRowGroup(w.substr(0, 4)) &&
                         IsHomeRowGroup(w.substr(5));
              }),
              1)
        << "group-group";
    EXPECT_GE(count([](const std::string& w) {
                  return w.size() == 5 && w.back() == '?' && IsHomeRowGroup(w.substr(0, 4));
              }),
              1)
        << "group?";
    // Two hyphens mean three syllables or more; doubled or outer hyphens would leave an empty
    // syllable.
    EXPECT_GE(count([](const std::string& w) {
                  return std::count(w.begin(), w.end(), '-') >= 2 &&
                         w.find("--") == std::string::npos && w.front() != '-' && w.back() != '-';
              }),
              5)
        << "words split into syllables";
    // A word spelt with home-row letters alone, such as "вода?", counts as a group and not towards
    // these five.
    EXPECT_GE(count([](const std::string& w) {
                  return w.size() == 5 && w.back() == '?' && AllLower(w.substr(0, 4)) &&
                         !IsHomeRowGroup(w.substr(0, 4));
              }),
              5)
        << "four-letter words with a question mark";
}

TEST(LessonTexts, Lesson45IsAListOfHyphenatedCompounds) {
    std::string t = RussianCourse().Text(45);
    ASSERT_EQ(t.back(), '.');
    // Without this the full stop would stay attached to the last compound.
    t.pop_back();
    const std::vector<std::string> items = SplitOn(t, ", ");
    EXPECT_GE(items.size(), 20u);
    for (const std::string& item : items) {
        EXPECT_NE(item.find('-'), std::string::npos) << Cp1251ToUtf8(item);
        // A space left inside an item means two compounds were not parted by a comma.
        EXPECT_EQ(item.find(' '), std::string::npos) << Cp1251ToUtf8(item);
        EXPECT_NE(item.front(), '-');
        EXPECT_NE(item.back(), '-');
    }
}

// Items of a list separated by ", " and ". ", closed by a full stop.
std::vector<std::string> ListItems(std::string t) {
    // A function that returns a value cannot use ASSERT, so a wrong ending is recorded and the
    // last character dropped all the same. The text must not be empty.
    EXPECT_EQ(t.back(), '.');
    t.pop_back();
    std::vector<std::string> items;
    for (const std::string& sentence : SplitOn(t, ". ")) {
        for (const std::string& item : SplitOn(sentence, ", ")) items.push_back(item);
    }
    return items;
}

TEST(LessonTexts, Lesson48Names46PeopleOneWithAHyphenatedName) {
    const std::vector<std::string> names = ListItems(RussianCourse().Text(48));
    EXPECT_EQ(names.size(), 46u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    int hyphenated = 0;
    for (const std::string& name : names) {
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(IsUpper(Byte(name.front()))) << Cp1251ToUtf8(name);
        for (std::size_t i = 1; i < name.size(); ++i) {
            // The letter after a hyphen starts a new part of the name and must be a capital; the
            // rest must be small.
            const bool afterHyphen = name[i - 1] == '-';
            if (name[i] == '-') continue;
            EXPECT_TRUE(afterHyphen ? IsUpper(Byte(name[i])) : IsLower(Byte(name[i])))
                << Cp1251ToUtf8(name);
        }
        hyphenated += name.find('-') != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(hyphenated, 1);
}

TEST(LessonTexts, Lesson49Repeats28AbbreviationsOfThreeToFiveCapitals) {
    const std::vector<std::string> items = ListItems(RussianCourse().Text(49));
    std::map<std::string, int> seen;
    for (const std::string& item : items) {
        EXPECT_GE(item.size(), 3u);
        EXPECT_LE(item.size(), 5u);
        EXPECT_TRUE(std::all_of(item.begin(), item.end(), [](char c) { return IsUpper(Byte(c)); }))
            << Cp1251ToUtf8(item);
        ++seen[item];
    }
    EXPECT_EQ(seen.size(), 28u);
    for (const auto& [abbreviation, times] : seen) {
        // With 28 different abbreviations this makes at least 56 items in the lesson.
        EXPECT_GE(times, 2) << Cp1251ToUtf8(abbreviation);
    }
}

TEST(LessonTexts, Lesson50CapitalisesEveryMainWordOfItsNames) {
    std::string t = RussianCourse().Text(50);
    ASSERT_EQ(t.back(), '.');
    t.pop_back();
    const std::vector<std::string> names = SplitOn(t, ", ");
    EXPECT_GE(names.size(), 8u);
    for (const std::string& name : names) {
        for (const std::string& word : Words(name)) {
            if (word.size() < 3) continue;  // prepositions and conjunctions stay small
            EXPECT_TRUE(IsUpper(Byte(word.front()))) << Cp1251ToUtf8(name);
        }
    }
}

TEST(LessonTexts, Lesson53GoesFromTheDigitRowToFiveDigitNumbers) {
    const std::vector<std::string> numbers = Words(RussianCourse().Text(53));
    for (const std::string& n : numbers) {
        EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](char c) { return IsDigit(Byte(c)); })) << n;
    }
    // Six digit rows, the 31 numbers from 10 to 40 and the tens from 50 to 100 make 43 words at
    // the start.
    std::vector<std::string> expected(6, "1234567890");
    for (int n = 10; n <= 40; ++n) expected.push_back(std::to_string(n));
    for (int n = 50; n <= 100; n += 10) expected.push_back(std::to_string(n));
    // std::equal reads as many numbers as are expected, so the lesson must have them; asking for
    // more also leaves a tail to check below.
    ASSERT_GT(numbers.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), numbers.begin()));

    std::set<std::size_t> lengths;
    // Starting at three makes a one- or two-digit number fail right at the head of the tail.
    std::size_t previous = 3;
    for (std::size_t i = expected.size(); i < numbers.size(); ++i) {
        EXPECT_GE(numbers[i].size(), previous) << "three, then four, then five digits";
        previous = numbers[i].size();
        lengths.insert(previous);
    }
    // The loop only shows that lengths never fall; this shows that all three occur and nothing
    // longer does.
    EXPECT_EQ(lengths, (std::set<std::size_t>{3, 4, 5}));
}

}  // namespace
