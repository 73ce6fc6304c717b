/*
 * Builds a typing exercise for the keys a learner gets wrong. PlanDrill runs the whole path: it
 * settles the layout, gathers the letters allowed, has the weak keys chosen from the history,
 * collects candidate words and hands them to MakeDrill, which ranks them and lays them out.
 * Letters and words stay in Windows-1251 throughout, so one byte is one letter and sizes are
 * letter counts. A plan without text is still a valid result: DrillNotice reads which of its
 * fields are empty to tell the learner why. The dictionary word lists are the one state kept
 * between calls, behind a mutex.
 */
#include "history/drill.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "history/run_history.h"
#include "history/weak_keys.h"
#include "lessons/course.h"
#include "text/cp1251.h"

namespace {

// Windows-1251 lower-case letters: Latin a..z, Cyrillic а..я and ё.
bool IsLowerLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || c >= 0xE0 || c == 0xB8; }

// Both capital ranges lie 32 below their small letters; Ё stands outside them and needs its own
// case. Other bytes come back unchanged.
unsigned char ToLower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 32);
    if (c == 0xA8) return 0xB8;  // Ё
    return c;
}

bool IsLetter(unsigned char c) { return IsLowerLetter(ToLower(c)); }

// Points into the word lists given to MakeDrill rather than copying, so those lists must stay
// unchanged while the ranking is in use.
struct Ranked {
    const std::string* word;
    int weak;  // letters of the word that are weak keys
    bool fromCourse;
};

}  // namespace

// Capitals are folded first, so a letter met just as a capital counts as met. The walk ends at the
// first lesson number the course does not hold, so a `lesson` past the end is harmless.
std::set<unsigned char> LettersMet(const Course& course, int lesson) {
    std::set<unsigned char> letters;
    for (int n = 1; n <= lesson && course.Holds(n); ++n) {
        for (const char c : course.Text(n)) {
            const auto b = ToLower(static_cast<unsigned char>(c));
            if (IsLowerLetter(b)) letters.insert(b);
        }
    }
    return letters;
}

std::vector<std::string> CourseWords(const Course& course, int lesson) {
    std::vector<std::string> words;
    std::set<std::string> seen;
    for (int n = 1; n <= lesson && course.Holds(n); ++n) {
        std::string word;
        bool lower = true;
        // Closes the current word: single letters, words with a capital and repeats are dropped.
        // Both variables are reset even then, or one capital would bar the words after it.
        auto finish = [&] {
            if (word.size() >= 2 && lower && seen.insert(word).second) words.push_back(word);
            word.clear();
            lower = true;
        };
        for (const char c : course.Text(n)) {
            const auto b = static_cast<unsigned char>(c);
            if (IsLetter(b)) {
                lower = lower && IsLowerLetter(b);  // names and abbreviations stay out
                word += c;
            } else {
                finish();
            }
        }
        // A lesson may end in a letter, with no separator to close its last word.
        finish();
    }
    return words;
}

// The returned reference stays good after the lock is released: map nodes do not move, entries are
// not erased, and a list is not touched again once filled. The lock is held while reading, so a
// second caller waits for the full list.
const std::vector<std::string>& DictionaryWords(const std::string& dicPath, std::size_t maxLength) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::size_t>, std::vector<std::string>> read;
    const std::lock_guard lock(mutex);
    // The length limit is part of the key, so the same file with another limit is read anew into
    // its own list.
    auto [it, isNew] = read.try_emplace({dicPath, maxLength});
    if (!isNew) {
        return it->second;
    }
    std::ifstream in(dicPath);
    std::string line;
    std::getline(in, line);  // the number of entries
    std::set<std::string> seen;
    while (std::getline(in, line)) {
        // Entries with affix flags are words that inflect: common nouns, verbs, adjectives.
        // Those without are mostly abbreviations, interjections and foreign names.
        const auto slash = line.find('/');
        if (slash == std::string::npos) {
            continue;
        }
        // A '\0' in the converted word is no lower-case letter, so the check below rejects such a
        // word.
        const std::string word = Utf8ToCp1251(line.substr(0, slash), '\0');
        const bool letters = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
            return IsLowerLetter(static_cast<unsigned char>(c));
        });
        if (letters && word.size() >= 3 && word.size() <= maxLength && seen.insert(word).second) {
            it->second.push_back(word);
        }
    }
    return it->second;
}

std::string DictionaryPathFor(Layout layout, const std::string& folder) {
    return folder + (layout == Layout::kEnglishUS ? "/en_US.dic" : "/ru_RU.dic");
}

std::string DictionaryPackageFor(Layout layout) {
    return layout == Layout::kEnglishUS ? "hunspell-en-us" : "hunspell-ru";
}

// The order of the checks matters: no text and no keys means too little history, while no text
// with keys present means that no word fitted.
std::string DrillNotice(const DrillPlan& plan) {
    if (plan.text.empty() && plan.keys.empty()) {
        return "Для работы над ошибками пока мало истории: наберите ещё около " +
               std::to_string(plan.moreTypingNeeded) +
               " знаков, и станет видно, какие клавиши даются труднее.";
    }
    const bool missing = !plan.missingDictionary.empty();
    const std::string noDictionary = "Словарь " + plan.missingDictionary +
                                     " не установлен (пакет " + DictionaryPackageFor(plan.layout) +
                                     ")";
    if (plan.text.empty()) {
        return (missing ? noDictionary + ", а в" : "В") +
               std::string(
                   " пройденных уроках нет слов на слабые клавиши: упражнение не "
                   "составить.");
    }
    if (missing) {
        return noDictionary + ": упражнение составлено только из слов пройденных уроков.";
    }
    return {};
}

// A word qualifies if its letters are all in `letters` and at least one is weak. With no such word
// the result is empty.
std::string MakeDrill(const std::vector<unsigned char>& weak,
                      const std::set<unsigned char>& letters, const DrillWords& words,
                      std::size_t length) {
    const std::set<unsigned char> weakSet(weak.begin(), weak.end());
    std::vector<Ranked> ranked;
    auto consider = [&](const std::vector<std::string>& list, bool fromCourse) {
        for (const std::string& w : list) {
            int count = 0;
            bool allowed = true;
            for (const char c : w) {
                const auto b = static_cast<unsigned char>(c);
                allowed = allowed && letters.count(b) > 0;
                // Counts occurrences, so a weak letter standing twice in a word counts twice.
                count += weakSet.count(b) > 0 ? 1 : 0;
            }
            if (allowed && count > 0) ranked.push_back({&w, count, fromCourse});
        }
    };
    consider(words.course, true);
    consider(words.dictionary, false);
    // The course's words first, the denser in weak keys first. Of the dictionary's, short
    // words (the common ones mostly are) before long ones, then the denser.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.fromCourse != b.fromCourse) return a.fromCourse;
        if (!a.fromCourse) {
            const bool longA = a.word->size() > 5;
            const bool longB = b.word->size() > 5;
            if (longA != longB) return longB;
        }
        // Compares the shares of weak letters by cross-multiplying, which avoids fractions: 2 weak
        // of 5 against 1 of 3 gives 2*3=6 over 1*5=5, so the first word leads. Full ties keep list
        // order.
        const auto da = a.weak * b.word->size();
        const auto db = b.weak * a.word->size();
        if (da != db) return da > db;
        return a.word->size() < b.word->size();
    });
    std::string drill;
    if (ranked.empty()) {
        return drill;
    }
    auto add = [&](const std::string& word) {
        if (!drill.empty()) drill += ' ';
        drill += word;
    };
    // Runs of a pair of words, A B A B A, as the course drills them.
    for (std::size_t i = 0; drill.size() < length; i += 2) {
        // The indexes wrap round, so a short ranking is reused until the length is reached: three
        // words pair as 0-1, 2-0, 1-2. A single word is paired with itself.
        const std::string& a = *ranked[i % ranked.size()].word;
        const std::string& b = *ranked[(i + 1) % ranked.size()].word;
        for (int k = 0; k < 5 && drill.size() < length; ++k) {
            const std::string& next = k % 2 == 0 ? a : b;
            // Stops early if the next word would overshoot by more than 10 and the drill is at
            // most 20 short. For 450, a drill of 449 refuses an 11-letter word (461) but takes a
            // 10-letter one (460). Below 430 the word is added whatever its length.
            if (drill.size() + 1 + next.size() > length + 10 && drill.size() + 20 >= length) {
                return drill;
            }
            add(next);
        }
    }
    return drill;
}

DrillPlan PlanDrill(const RunHistory& history, const std::string& profileKey, const Course& course,
                    int lesson, const std::string& dictionaryFolder) {
    DrillPlan plan;
    plan.layout = history.LastLayout(profileKey).value_or(course.TypedOn());
    const bool onCourse = plan.layout == course.TypedOn();
    std::set<unsigned char> letters;
    if (onCourse) {
        letters = LettersMet(course, lesson);
    } else {
        // The lessons set no limit on letters when the last layout is not the course's, so a to z
        // are all allowed.
        for (char c = 'a'; c <= 'z'; ++c) letters.insert(static_cast<unsigned char>(c));
    }
    const WeakKeyChoice choice =
        ChooseWeakKeys(history.KeyStatistics(profileKey, plan.layout, std::nullopt), letters);
    plan.keys = choice.keys;
    plan.moreTypingNeeded = choice.moreTypingNeeded;
    // Returns before any word list is read; DrillNotice then reports `moreTypingNeeded`.
    if (plan.keys.empty()) {
        return plan;
    }
    DrillWords words;
    if (onCourse) {
        words.course = CourseWords(course, lesson);
    }
    const std::string dictionary = DictionaryPathFor(plan.layout, dictionaryFolder);
    std::error_code error;
    // The overload with an error code does not throw; a failed check counts as a missing
    // dictionary, and the drill is still tried with the course's words.
    if (std::filesystem::exists(dictionary, error)) {
        words.dictionary = DictionaryWords(dictionary);
    } else {
        plan.missingDictionary = dictionary;
    }
    plan.text = MakeDrill(plan.keys, letters, words);
    return plan;
}
