#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "history/run_queries.h"
#include "keyboard/char_map.h"
#include "practice/weak_pairs.h"

class Course;
class RunQueries;

// The lower-case letters a learner on `lesson` of the course has met (in lessons 1..lesson).
std::set<unsigned char> LettersMet(const Course& course, int lesson);

// The lower-case letters of the whole course in the order its lessons bring them in,
// Windows-1251.
std::string CourseLetterOrder(const Course& course);

// The lower-case words of lessons 1..lesson, Windows-1251, each once in the order the course
// shows them, spelled as the latest of those lessons spells them ("ё" or "е"). Letter groups
// ("фыва", "авыф": the same letters, no common word) are `groups`.
struct CourseVocabulary {
    std::vector<std::string> words;
    std::vector<std::string> groups;
};
CourseVocabulary CourseWords(const Course& course, int lesson);

// The words a drill may be made of, Windows-1251: the common words of the language, most
// common first, then the course's, then its letter groups.
struct DrillWords {
    std::vector<std::string> common;
    std::vector<std::string> course;
    std::vector<std::string> groups;
};

// Letter groups join a drill only while fewer real words than this can be made of the letters
// met.
inline constexpr std::size_t kEnoughRealWords = 30;

// A word a drill or lesson may hold, as it will be spelled, and where it comes from: 0 the
// common words, 1 the course's, 2 its letter groups (the lower, the sooner it is taken).
struct DrillCandidate {
    std::string word;
    int source;
};

// Every word made of `letters` that a drill may hold, fit, spelled as the course spells it
// ("е" for "ё" until "ё" is met), each once whatever its spelling, in the order of `words`;
// the letter groups only while fewer than kEnoughRealWords real words can be made.
std::vector<DrillCandidate> Candidates(const std::set<unsigned char>& letters,
                                       const DrillWords& words);

// A weak key and how weak it is: its share of the drill's weak letters follows `weakness`.
struct WeakKey {
    unsigned char ch;
    double weakness;
};

// A drill of about `length` characters: words holding the weak keys, made only of the letters
// given and never one kept out (`IsKeptOut`), common words first, the denser in a key first;
// each key's share of the weak letters in proportion to its weakness. A word is spelled as the
// course spells it, with "е" for "ё" until "ё" is met, and never in both spellings. Laid out as
// the course lays out its drills: two words alternating, A B A B A. Another `seed` gives other
// words of about the same density.
inline constexpr std::size_t kDrillLength = 450;
std::string MakeDrill(const std::vector<WeakKey>& weak, const std::set<unsigned char>& letters,
                      const DrillWords& words, std::size_t length = kDrillLength,
                      std::uint64_t seed = 0);
// The same on weak keys and weak pairs of letters: a pair's words are those holding it, the
// denser in it first, and its share is of the pairs typed, in proportion to its weakness
// beside the keys'.
std::string MakeDrill(const std::vector<WeakKey>& weak, const std::vector<WeakPair>& pairs,
                      const std::set<unsigned char>& letters, const DrillWords& words,
                      std::size_t length = kDrillLength, std::uint64_t seed = 0);

// The drill a profile gets now: on the weak keys of the layout it last typed in (the course's
// when it has typed nothing yet), from the common words of that layout's language and the
// course's words up to its `lesson`, other words after every run recorded; with no letter or
// pair weak but a digit or a sign of the layout, numbers in real forms or sentences with the
// signs. Empty text when the history is too short to tell (`moreTypingNeeded`), when no key is
// clearly weak (`noneWeak`), or with no words to make it of. `keys` are the weak keys the text
// works on, the weakest first, and `pairs` the weak pairs of letters holding none of them.
struct DrillPlan {
    std::string text;
    std::vector<unsigned char> keys;
    std::vector<WeakPair> pairs;
    // For a weak key mostly typed as another letter: that confusion, drilled with the two
    // letters side by side ("ол", "ло").
    std::vector<Confusion> confusions;
    Layout layout{};
    std::uint64_t moreTypingNeeded = 0;
    bool noneWeak = false;
};
// `typedOn`: a layout of the course's language other than the course's own (Dvorak for the
// English course), whose figures the drill is made from; nothing for the course's layout.
DrillPlan PlanDrill(const RunQueries& history, const std::string& profileKey, const Course& course,
                    int lesson, std::optional<Layout> typedOn = std::nullopt);

// The layout the learner types a course on: the active one where it is of the course's
// language (its file names the same word list), else the course's own.
Layout LayoutToTeach(const Course& course, Layout active);

// The letters of a layout, home row first (from the index fingers outwards), then the top row,
// then the bottom row: the order adaptive lessons unlock them on a layout no course teaches.
std::string LayoutLetterOrder(Layout layout);

// What to tell the learner (UTF-8) when a plan has no drill: too little history, no key
// clearly weak, or no words for its keys; empty when there is a drill.
std::string DrillNotice(const DrillPlan& plan);

// The keys of a drill as the learner sees them named, UTF-8: "ж, ш".
std::string DrillKeysText(const std::vector<unsigned char>& keys);
// The keys and then the pairs of a drill, UTF-8: "ж, ст".
std::string DrillKeysText(const DrillPlan& plan);

// A confusion is drilled once the key was typed so this many times.
inline constexpr std::uint64_t kConfusionsToDrill = 3;
