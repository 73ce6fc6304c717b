#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/key_tally.h"
#include "keyboard/char_map.h"
#include "practice/drill.h"

class Course;
class RunQueries;

// Adaptive lessons: common words of the letters unlocked so far, more of those still short of
// the target. The next letter of the course unlocks when the learner types the unlocked ones,
// all together, at the required speed and within the allowed errors, and none of them is
// clearly behind.
inline constexpr std::uint64_t kAdaptiveTypings = 30;      // the typings a letter is judged by
inline constexpr int kAdaptiveFirstLetters = 6;            // unlocked from the start
inline constexpr std::size_t kAdaptiveLessonLength = 400;  // characters of a lesson

// What the letters are judged against: the profile's required speed and allowed error share
// (the two scroll bars).
struct AdaptiveTarget {
    int cpm = 0;
    int errorPercent = 0;

    // The misses allowed in `typings`: the allowed share of them, and one miss always.
    std::uint64_t AllowedMisses(std::uint64_t typings) const;
};

// Why a letter holds the next one back.
enum class HoldReason {
    kNone,
    kFewTypings,  // fewer than kAdaptiveTypings typings yet
    kMisses,      // clearly more misses than allowed
    kSlow,        // clearly slower than required, or never timed
};

// How one letter stands against the target, over its last typings.
struct LetterProgress {
    unsigned char ch = 0;
    KeyTally tally;  // its last typings
    std::uint64_t typings = 0;
    std::uint64_t misses = 0;
    std::optional<double> cpm;  // 60000 / mean ms per timed hit; none before a timed hit
    double accuracy = 0;        // hits / typings; 0 before any typing
    // At the target: enough typings, the required speed, no more misses than allowed.
    bool reached = false;
    // Clearly behind (or not typed enough to tell): it holds the next letter back.
    bool holds = false;
    HoldReason reason = HoldReason::kNone;
    // No word of the unlocked letters holds it (a "j" before there is an "l"): the lessons
    // cannot train it, so it holds no other letter back.
    bool wordless = false;

    // 0..1: the furthest-behind of typings, speed and misses, each against its target.
    double Closeness(const AdaptiveTarget& target) const;
};

// How a letter stands, from its tally over its last typings.
LetterProgress JudgeLetter(unsigned char ch, const KeyTally& tally, const AdaptiveTarget& target);

// The tallies of the letters a word can hold, summed: the learner over all of them.
KeyTally TrainedTally(const std::vector<LetterProgress>& letters);

// Whether the learner, over all the letters together, types at the required speed and within
// the allowed misses.
bool AtTarget(const KeyTally& all, const AdaptiveTarget& target);

// How many letters are unlocked after these figures of the unlocked ones: one more when the
// learner is at the target over the letters a word can hold, none of them holds the next one
// back, and the order holds another; never fewer than before.
int NextUnlockedCount(int unlocked, const std::vector<LetterProgress>& letters,
                      const AdaptiveTarget& target, std::size_t orderSize);

// A profile's adaptive lessons in one course, now.
struct AdaptiveState {
    Layout layout{};
    std::string order;  // the course's letters in the order it teaches them, Windows-1251
    int unlocked = 0;   // how many of them are unlocked
    // The unlocked letters and their figures, in order.
    std::vector<LetterProgress> letters;
    // The letter to come, 0 when every letter is unlocked.
    unsigned char next = 0;
    // The letter unlocked by the figures read now, 0 for none.
    unsigned char newlyUnlocked = 0;
    AdaptiveTarget target;
    std::string text;  // the next lesson; empty when no word can be made of the letters
    // Once every letter is unlocked and typed at the target, two lessons in three practise
    // the number row or the layout's signs instead of the letters.
    enum class Beyond { kLetters, kDigits, kSigns };
    Beyond beyond = Beyond::kLetters;

    std::string UnlockedLetters() const {
        return order.substr(0, static_cast<std::size_t>(unlocked));
    }
};

// The state of a profile's adaptive lessons in `course` from its history: `stored` letters
// unlocked so far (at least the first six), one more when the figures say so, and the next
// lesson made for them, drawn by the number of runs recorded (no two lessons in a row alike).
// The caller stores `unlocked`.
// `typedOn`: another layout of the course's language (Dvorak for the English course), whose
// letters are unlocked in its own order, home row first, from its own figures.
AdaptiveState PlanAdaptive(const RunQueries& history, const std::string& profileKey,
                           const Course& course, int stored, const AdaptiveTarget& target,
                           std::optional<Layout> typedOn = std::nullopt);

// The settings' name of a course's adaptive lessons on a layout: the course's id, or for
// another layout of its language the id and the layout's ("en-us-dvorak").
std::string AdaptiveCourseId(const Course& course, Layout typedOn);

// A lesson of about `length` characters of the words given, only of the unlocked letters and
// never unfit; letters short of the target get the larger shares, the further behind the
// larger. As many different words as the letters make, none more than kAdaptiveMostRepeats
// times unless there are too few; another `seed`, another lesson.
std::string MakeAdaptiveLesson(const std::vector<LetterProgress>& letters,
                               const AdaptiveTarget& target, const DrillWords& words,
                               std::uint64_t seed, std::size_t length = kAdaptiveLessonLength);

// The caption's part after the arrow, UTF-8: "адаптивный урок: фываол, дальше: д".
std::string AdaptiveCaption(const AdaptiveState& state);

// One line for each unlocked letter and the next one, UTF-8: "ф 187 зн/мин, 98 %, нажатий 30
// — освоена".
std::string AdaptiveFiguresText(const AdaptiveState& state);

// Why the next letter does not come yet, one line, UTF-8: the letters that hold it back and
// why ("Следующую букву «л» держит: ж: 3 ошибки из 30."), or the learner's speed or misses
// over all the letters; or that a letter has just opened, or that all have; empty when
// nothing holds it.
std::string AdaptiveWaitText(const AdaptiveState& state);
