#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "keyboard/char_map.h"

class Course;
class RunHistory;

// The words a drill may be made of, Windows-1251: the course's own first, then more real words
// from a spelling dictionary.
struct DrillWords {
    std::vector<std::string> course;
    std::vector<std::string> dictionary;
};

// The lower-case letters a learner on `lesson` of the course has met (in lessons 1..lesson).
std::set<unsigned char> LettersMet(const Course& course, int lesson);

// The lower-case words of lessons 1..lesson, each once, in the order the course shows them
// (the drill groups of the first lessons among them).
std::vector<std::string> CourseWords(const Course& course, int lesson);

// The words of a hunspell dictionary (a .dic file in UTF-8): its lower-case entries that
// inflect, made of letters only, 3 to `maxLength` letters long, in Windows-1251; read once
// per file.
const std::vector<std::string>& DictionaryWords(const std::string& dicPath,
                                                std::size_t maxLength = 8);

// Where Debian keeps the spelling dictionary of a layout's language, and the package that
// brings it.
inline constexpr const char* kDictionaryFolder = "/usr/share/hunspell";
std::string DictionaryPathFor(Layout layout, const std::string& folder = kDictionaryFolder);
std::string DictionaryPackageFor(Layout layout);

// A drill of about `length` characters: real words rich in the weak keys and made only of the
// letters given, the course's words before the dictionary's, the denser in weak keys and the
// shorter first, laid out as the course lays out its drills: two words alternating, A B A B A.
std::string MakeDrill(const std::vector<unsigned char>& weak,
                      const std::set<unsigned char>& letters, const DrillWords& words,
                      std::size_t length = 450);

// The drill a profile gets now: on the weak keys of the layout it last typed in (the course's
// when it has typed nothing yet), from the course's words up to its `lesson` and the
// dictionary of that layout's language. Empty text with `moreTypingNeeded` when the history is
// too short to tell, or with no words to make it of.
struct DrillPlan {
    std::string text;
    std::vector<unsigned char> keys;
    Layout layout = Layout::kRussian;
    std::uint64_t moreTypingNeeded = 0;
    std::string missingDictionary;  // the layout's dictionary, when it is not installed
};

// What to tell the learner (UTF-8) about a plan: why there is no drill, or that it was made
// without the dictionary; empty when all is well.
std::string DrillNotice(const DrillPlan& plan);
DrillPlan PlanDrill(const RunHistory& history, const std::string& profileKey, const Course& course,
                    int lesson, const std::string& dictionaryFolder = kDictionaryFolder);
