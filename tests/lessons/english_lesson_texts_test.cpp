/*
 * Holds the English course to a plan: a table with one row for each lesson says which letters it
 * brings, which shape it has, which other characters it may show and how it opens. The
 * parameterized suites take their lessons from that table, all of them or those a predicate picks,
 * and compare the course's text with the row. Texts are cut into words, and words into runs of two
 * alternating words, to tell a drill from running text. The plain tests at the end check the table
 * itself and what concerns single lessons or the course as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/courses.h"
#include "fakes/layouts.h"
#include "lessons/course.h"
#include "lessons/text_shapes.h"
#include "lessons/word_lists.h"

namespace {

using text_shapes::MeanLength;
using text_shapes::PairRun;
using text_shapes::SplitIntoRuns;
using text_shapes::Words;

// What a lesson may hold besides lower-case letters and spaces.
enum Allow : unsigned {
    // No bit set: a lesson with this value fails on any capital, digit or mark.
    kLettersOnly = 0,
    kPunctuation = 1u << 0,
    kCapitals = 1u << 1,
    kDigits = 1u << 2,
    kSemicolon = 1u << 3,  // the right little finger's home key, in the letter groups
};

// The shape decides which suites a lesson goes through, by way of the predicates given to
// CasesWhere, and which limits apply inside them.
enum class Shape {
    kPairRuns,          // runs of two alternating words (letter groups in lesson 1)
    kPairRunsThenList,  // the same, closed by a few single words
    kWordList,          // mostly different words of given lengths
    kRunningText,       // sentences
    kDigits,            // the digit row, then numbers
    kClosingNote,
};

// What one lesson is expected to be. The last two members have defaults, so most rows leave them
// out.
struct LessonCase {
    int number;
    // The letters no earlier lesson shows; empty for a lesson that only practises those already
    // known.
    std::string_view newLetters;
    Shape shape;
    unsigned allow;
    std::string_view opening;
    // Each of these must occur in the text at least once, while allow only permits marks.
    std::vector<std::string_view> mustContain = {};
    int minWordLength = 0;  // word lists: the shortest word most words have
};

// googletest finds this by the argument's type and prints a failing case with it, instead of the
// bytes of the struct.
void PrintTo(const LessonCase& c, std::ostream* os) { *os << "lesson " << c.number; }

constexpr Shape kRuns = Shape::kPairRuns;
constexpr Shape kText = Shape::kRunningText;
constexpr unsigned kPunct = kPunctuation;

// Built at the first call and shared from then on. It has to be one vector, because callers take
// begin() and end() from two separate calls. Rows are in the order of their numbers, with lesson n
// at index n - 1; LettersUpTo and the table's own test rely on that.
const std::vector<LessonCase>& Course() {
    static const std::vector<LessonCase> course = {
        {1, "asdfjkl", kRuns, kSemicolon, "asdfdsa jkl;lkj"},
        {2, "", Shape::kPairRunsThenList, kLettersOnly, "as ad"},
        {3, "ei", kRuns, kLettersOnly, "if is"},
        {4, "", kRuns, kLettersOnly, "feel seek"},
        {5, "ru", kRuns, kLettersOnly, "us fur"},
        {6, "", kRuns, kLettersOnly, "usual issue"},
        {7, "gh", kRuns, kLettersOnly, "he she"},
        {8, "", kRuns, kLettersOnly, "flag grass"},
        {9, "ty", kRuns, kLettersOnly, "the they"},
        {10, "", kRuns, kLettersOnly, "earth truth"},
        {11, "ow", kRuns, kLettersOnly, "to of"},
        {12, "", kRuns, kLettersOnly, "water house"},
        {13, "pq", kRuns, kLettersOnly, "up put"},
        {14, "", kRuns, kLettersOnly, "happy paper"},
        {15, "nm", kRuns, kLettersOnly, "in on"},
        {16, "", kRuns, kLettersOnly, "human woman"},
        {17, "vb", kRuns, kLettersOnly, "be by"},
        {18, "", kRuns, kLettersOnly, "never every"},
        {19, "cx", kRuns, kLettersOnly, "box six"},
        {20, "", kRuns, kLettersOnly, "exact exit"},
        {21, "z", kRuns, kLettersOnly, "zero size"},
        {22, "", Shape::kWordList, kLettersOnly, "about there", {}, 5},
        {23, "", Shape::kWordList, kLettersOnly, "everything understand", {}, 9},
        {24, "", kText, kLettersOnly, "the sun"},
        {25, "", kText, kPunct, "read the", {".", ",", ";", ":"}},
        {26, "", kText, kPunct, "where did", {"?", "!", "'", "-"}},
        {27, "", kText, kPunct | kCapitals, "London, Paris,", {",", "."}},
        {28, "", kText, kPunct | kCapitals, "Practice does", {",", ".", ";"}},
        {29, "", Shape::kDigits, kDigits, "1234567890"},
        {30, "", Shape::kClosingNote, kPunct | kCapitals, "That is the end"},
    };
    return course;
}

// The lessons a pair of new letters is drilled in: the lesson that brings them and the one
// after it.
struct LetterGroup {
    // Both ends are included.
    int first;
    int last;
    std::string_view letters;
};

// Lesson 2 brings nothing new and is in no group, so the stroke test passes it by. The z has
// lesson 21 alone, as word lists begin at 22.
constexpr LetterGroup kLetterGroups[] = {
    {1, 1, "asdfjkl"}, {3, 4, "ei"},   {5, 6, "ru"},   {7, 8, "gh"},
    {9, 10, "ty"},     {11, 12, "ow"}, {13, 14, "pq"}, {15, 16, "nm"},
    {17, 18, "vb"},    {19, 20, "cx"}, {21, 21, "z"},
};

// A drill gives each letter of its group at least this many strokes.
constexpr std::size_t kMinStrokesPerLetter = 10;

// Plain ranges instead of the <cctype> functions: they do not depend on the locale and take a
// negative char without undefined behaviour.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Every other character the US layout types, but the space.
bool IsMark(char c) { return c > ' ' && c <= '~' && !IsLower(c) && !IsUpper(c) && !IsDigit(c); }

// The letters of this lesson and all before it: for lesson 4 these are "asdfjkl" and "ei", nine
// letters. It stops at the first higher number, which is right only while the table is in order.
std::set<char> LettersUpTo(int lesson) {
    std::set<char> letters;
    for (const LessonCase& c : Course()) {
        if (c.number > lesson) break;
        letters.insert(c.newLetters.begin(), c.newLetters.end());
    }
    return letters;
}

bool IsCommonWord(const std::string& word) {
    const std::vector<std::string>& common = CommonWords(UsLayout());
    return std::find(common.begin(), common.end(), word) != common.end();
}

class EnglishLessonTest : public ::testing::TestWithParam<LessonCase> {
  protected:
    const LessonCase& lesson() const { return GetParam(); }
    const std::string& text() const { return EnglishCourse().Text(GetParam().number); }
};
// These add nothing to the base. A suite of its own lets each be instantiated with its own choice
// of lessons, while tests on EnglishLessonTest run for the whole table.
class EnglishDrillTest : public EnglishLessonTest {};
class EnglishLetterGroupTest : public EnglishLessonTest {};
class EnglishRunningTextTest : public EnglishLessonTest {};

// Copies the rows the predicate accepts, in table order.
template <typename Pred>
std::vector<LessonCase> CasesWhere(Pred pred) {
    std::vector<LessonCase> cases;
    std::copy_if(Course().begin(), Course().end(), std::back_inserter(cases), pred);
    return cases;
}

bool IsDrill(const LessonCase& c) {
    return c.shape == Shape::kPairRuns || c.shape == Shape::kPairRunsThenList;
}

// The leading zero makes "Lesson07" sort before "Lesson10". googletest wants these names unique
// and made of letters and digits, so the number alone tells the lessons apart.
std::string LessonName(const ::testing::TestParamInfo<LessonCase>& info) {
    const int n = info.param.number;
    return std::string("Lesson") + (n < 10 ? "0" : "") + std::to_string(n);
}

TEST_P(EnglishLessonTest, HasTheCourseLengthAndFitsASlot) {
    // The closing note is a short farewell and has only an upper limit.
    if (lesson().shape == Shape::kClosingNote) {
        EXPECT_LT(text().size(), 100u);
    } else {
        EXPECT_GE(text().size(), 423u);
        EXPECT_LE(text().size(), 469u);
    }
}

TEST_P(EnglishLessonTest, IsOneParagraphWithSingleSpaces) {
    const std::string& t = text();
    // Fatal, because front() and back() need a character to look at.
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.front(), ' ');
    EXPECT_NE(t.back(), ' ');
    EXPECT_EQ(t.find("  "), std::string::npos);
    for (const char c : t) {
        // What is left out are control characters, line breaks among them, and bytes outside
        // ASCII; the cast below prints such a byte as a number from 0 to 255.
        EXPECT_TRUE(c == ' ' || IsLower(c) || IsUpper(c) || IsDigit(c) || IsMark(c))
            << "byte " << int(static_cast<unsigned char>(c)) << " has no key";
    }
}

TEST_P(EnglishLessonTest, StartsWithItsOpeningWords) {
    const std::string_view opening = lesson().opening;
    // Longer than the opening, so that the text has something after it and the substr below is not
    // cut short.
    ASSERT_GT(text().size(), opening.size());
    EXPECT_EQ(text().substr(0, opening.size()), opening);
}

TEST_P(EnglishLessonTest, UsesOnlyTheLettersIntroducedSoFar) {
    // Running text, from lesson 24 on, has the whole alphabet.
    if (lesson().number >= 22) return;
    const std::set<char> allowed = LettersUpTo(lesson().number);
    for (const char c : text()) {
        // Only small letters are judged here; capitals, digits and marks are left to the test
        // after this one.
        if (IsLower(c)) {
            EXPECT_TRUE(allowed.count(c)) << "letter " << c;
        }
    }
}

TEST_P(EnglishLessonTest, ShowsMarksCapitalsAndDigitsOnlyWhereAllowed) {
    const unsigned allow = lesson().allow;
    for (const char c : text()) {
        if (IsUpper(c)) {
            EXPECT_TRUE(allow & kCapitals) << "capital " << c;
        }
        if (IsDigit(c)) {
            EXPECT_TRUE(allow & kDigits) << "digit " << c;
        }
        // The semicolon has a bit of its own, so lesson 1 can use that key without opening the way
        // for other marks.
        if (IsMark(c) && !(c == ';' && (allow & kSemicolon))) {
            EXPECT_TRUE(allow & kPunctuation) << "mark " << c;
        }
    }
    for (const std::string_view mark : lesson().mustContain) {
        EXPECT_NE(text().find(mark), std::string::npos) << "\"" << mark << "\"";
    }
}

TEST_P(EnglishLessonTest, IntroducesEachNewLetterNoEarlierLessonShows) {
    for (const char letter : lesson().newLetters) {
        EXPECT_NE(text().find(letter), std::string::npos) << letter;
        // For a letter of lesson 5 this searches lessons 1 to 4. A new letter that slips into an
        // earlier text is reported with the lesson it was found in.
        for (int earlier = 1; earlier < lesson().number; ++earlier) {
            EXPECT_EQ(EnglishCourse().Text(earlier).find(letter), std::string::npos)
                << letter << " in lesson " << earlier;
        }
    }
}

TEST_P(EnglishLetterGroupTest, DrillsEveryNewLetterAtLeastTenTimes) {
    for (const LetterGroup& g : kLetterGroups) {
        // The count is made in each lesson by itself and not over the group: lessons 3 and 4 each
        // need ten of "e" and ten of "i".
        if (lesson().number < g.first || lesson().number > g.last) continue;
        for (const char letter : g.letters) {
            const auto strokes = std::count(text().begin(), text().end(), letter);
            EXPECT_GE(static_cast<std::size_t>(strokes), kMinStrokesPerLetter)
                << letter << " occurs " << strokes << " times";
        }
    }
}

TEST_P(EnglishDrillTest, IsBuiltFromRunsOfPairsOfCommonWords) {
    const std::vector<std::string> words = Words(text());
    // Lesson 1 is made of letter groups such as "asdfdsa", which no word list has.
    if (lesson().number > 1) {
        for (const std::string& w : words) EXPECT_TRUE(IsCommonWord(w)) << w;
    }
    const std::vector<PairRun> runs = SplitIntoRuns(words);
    // After the loop this is both the number of long runs at the start and the index of the first
    // run shorter than five words. Whatever follows counts as the closing list.
    std::size_t drill = 0;
    while (drill < runs.size() && runs[drill].length >= 5) ++drill;
    EXPECT_GE(drill, 4u);
    EXPECT_LE(drill, 8u);
    std::size_t endsOnFirstWord = 0;
    for (std::size_t i = 0; i < drill; ++i) {
        EXPECT_LE(runs[i].length, 24u) << "run " << i + 1;
        // A run with an odd number of words ends on the word it began with: A B A B A has five.
        // Such a run adds 1, an even one 0.
        endsOnFirstWord += runs[i].length % 2;
    }
    // More than half: with six runs at least four must be odd, three are not enough.
    EXPECT_GT(endsOnFirstWord * 2, drill) << "a run usually ends on the first word of its pair";
    // Compares the runs of the drill by the mean length of their words and gives iterators to the
    // pair with the shortest words and the pair with the longest.
    const auto [shortest, longest] = std::minmax_element(
        runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(drill),
        [](const PairRun& a, const PairRun& b) { return MeanLength(a) < MeanLength(b); });
    // When all pairs have the same mean length, neither counts as the longer one and there is
    // nothing to compare. Otherwise the pair of the longest words may not be repeated more often
    // than that of the shortest.
    if (MeanLength(*longest) > MeanLength(*shortest)) {
        EXPECT_LE(longest->length, shortest->length)
            << longest->first << " against " << shortest->first;
    }
    // Counted in words, not runs, and from the first short run to the end of the text. A pure
    // drill must have none left.
    std::size_t closing = 0;
    for (std::size_t i = drill; i < runs.size(); ++i) closing += runs[i].length;
    if (lesson().shape == Shape::kPairRuns) {
        EXPECT_EQ(closing, 0u);
    } else {
        EXPECT_GE(closing, 2u);
        EXPECT_LE(closing, 16u);
    }
}

TEST_P(EnglishRunningTextTest, IsNoDrillAndEndsASentence) {
    for (const PairRun& run : SplitIntoRuns(Words(text()))) {
        // Two words may alternate by chance for up to four words; five is where a drill run begins
        // in the drill test.
        EXPECT_LT(run.length, 5u) << run.first << " " << run.second;
    }
    // The word lists and the first running text have no marks at all, so they cannot end in one.
    if (lesson().allow & kPunctuation) {
        EXPECT_NE(std::string(".!?").find(text().back()), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(English, EnglishLessonTest, ::testing::ValuesIn(Course()), LessonName);
INSTANTIATE_TEST_SUITE_P(English, EnglishDrillTest, ::testing::ValuesIn(CasesWhere(IsDrill)),
                         LessonName);
INSTANTIATE_TEST_SUITE_P(English, EnglishLetterGroupTest,
                         ::testing::ValuesIn(CasesWhere([](const LessonCase& c) {
                             // The lessons the letter groups reach to, lesson 2 among them.
                             return c.number <= 21;
                         })),
                         LessonName);
INSTANTIATE_TEST_SUITE_P(English, EnglishRunningTextTest,
                         ::testing::ValuesIn(CasesWhere([](const LessonCase& c) {
                             return c.shape == Shape::kRunningText || c.shape == Shape::kWordList;
                         })),
                         LessonName);

TEST(EnglishLessonTexts, TableCoversTheCourseAndTheWholeAlphabet) {
    // Fatal, because the loop indexes the table by the course's lesson numbers.
    ASSERT_EQ(Course().size(), static_cast<std::size_t>(EnglishCourse().LessonCount()));
    std::string all;
    for (int n = 1; n <= EnglishCourse().LessonCount(); ++n) {
        EXPECT_EQ(Course()[n - 1].number, n);
        all += Course()[n - 1].newLetters;
    }
    std::sort(all.begin(), all.end());
    // Sorted, the letters must be the alphabet exactly, so one missing and one brought in twice
    // both fail.
    EXPECT_EQ(all, "abcdefghijklmnopqrstuvwxyz");
}

TEST(EnglishLessonTexts, WordListsAreMostlyDifferentWordsOfTheirLength) {
    for (const LessonCase& c :
         CasesWhere([](const LessonCase& c) { return c.shape == Shape::kWordList; })) {
        const std::vector<std::string> words = Words(EnglishCourse().Text(c.number));
        const std::set<std::string> different(words.begin(), words.end());
        // The set drops repeats, so a single word used twice fails the lesson.
        EXPECT_EQ(different.size(), words.size()) << "lesson " << c.number;
        // Counts the words that are both long enough and common. The count must equal the number
        // of words, so one short or unusual word is enough to fail.
        const auto inRange = std::count_if(words.begin(), words.end(), [&](const std::string& w) {
            return static_cast<int>(w.size()) >= c.minWordLength && IsCommonWord(w);
        });
        EXPECT_EQ(static_cast<std::size_t>(inRange), words.size()) << "lesson " << c.number;
    }
}

// English writes the pronoun "I" as a capital, also in "I'd", "I'm": a lesson of small letters
// does without it.
TEST(EnglishLessonTexts, ThePronounIIsNeverSmall) {
    for (int n = 1; n <= EnglishCourse().LessonCount(); ++n) {
        const std::string& text = EnglishCourse().Text(n);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A word begins after anything that is no letter, and ends likewise, so the "i" of
            // "i'm" counts as standing alone. The casts are needed because isalpha is undefined
            // for a negative char.
            const bool wordStart = i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]));
            const bool alone =
                i + 1 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1]));
            // The message shows up to 20 characters before the place and 40 in all.
            EXPECT_FALSE(text[i] == 'i' && wordStart && alone)
                << "lesson " << n << ": " << text.substr(i > 20 ? i - 20 : 0, 40);
        }
    }
}

TEST(EnglishLessonTexts, DigitLessonGoesFromTheDigitRowToFiveDigitNumbers) {
    const std::vector<std::string> numbers = Words(EnglishCourse().Text(29));
    // Fatal, because the first six entries are read by index next.
    ASSERT_GE(numbers.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(numbers[i], "1234567890");
    // Starting at 2 refuses a one-digit number. From there lengths may stay or grow but never
    // shrink, and as the last one must be 5, none can be longer than that.
    std::size_t previous = 2;
    for (std::size_t i = 6; i < numbers.size(); ++i) {
        EXPECT_TRUE(std::all_of(numbers[i].begin(), numbers[i].end(), IsDigit)) << numbers[i];
        EXPECT_GE(numbers[i].size(), previous) << "numbers grow from two to five digits";
        previous = numbers[i].size();
    }
    EXPECT_EQ(previous, 5u);
}

TEST(EnglishLessonTexts, NumbersOutsideTheCourseHaveNoText) {
    // The numbers next to the course on both sides, and the ends of int, where taking 1 away for
    // an index would overflow.
    for (const int n : {INT_MIN, 0, EnglishCourse().LessonCount() + 1, INT_MAX}) {
        EXPECT_TRUE(EnglishCourse().Text(n).empty()) << n;
    }
}

TEST(EnglishLessonTexts, TheCourseIsTypedOnTheUsLayoutAndFoundByItsId) {
    // The leading colons are needed: inside this namespace the bare name means the function that
    // returns the table.
    const ::Course& english = EnglishCourse();
    EXPECT_EQ(english.TypedOn(), UsLayout());
    EXPECT_EQ(english.LessonCount(), EnglishCourse().LessonCount());
    // Compares addresses: Text hands out a reference to one stored string, the same at each call.
    EXPECT_EQ(&english.Text(10), &EnglishCourse().Text(10));
    EXPECT_TRUE(english.IsLast(EnglishCourse().LessonCount()));
    EXPECT_EQ(CourseById("en"), &english);
    EXPECT_EQ(CourseById("ru"), &RussianCourse());
    EXPECT_EQ(CourseById("fr"), nullptr);
}

}  // namespace
