#include "practice/drill.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <map>
#include <unordered_set>

#include "history/run_history.h"
#include "lessons/course.h"
#include "lessons/word_lists.h"
#include "practice/confusions.h"
#include "practice/number_practice.h"
#include "practice/weak_keys.h"
#include "practice/weak_spots.h"
#include "text/cp1251.h"
#include "text/ui_text.h"

namespace {

constexpr unsigned char kYo = 0xB8;  // ё in Windows-1251

// Windows-1251 lower-case letters of any alphabet: Latin a..z, Cyrillic а..я, ё, і ї є ґ.
bool IsLowerLetter(unsigned char c) { return Cp1251Upper(c) != c; }

bool IsLetter(unsigned char c) { return IsLowerLetter(Cp1251Lower(c)); }

// A lesson of letter groups turns this many sets of letters at most.
constexpr std::size_t kGroupLetterSets = 4;

// The lower-case words of one lesson, each once, in the order shown. Names and abbreviations
// (any capital) stay out, and so do words joined by hyphens: compounds, and words split into
// syllables, whose pieces are no words.
std::vector<std::string> LessonWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool keep = true;
    auto finish = [&] {
        if (word.size() >= 2 && keep &&
            std::find(words.begin(), words.end(), word) == words.end()) {
            words.push_back(word);
        }
        word.clear();
        keep = true;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const bool joined = b == '-' && !word.empty() && i + 1 < text.size() &&
                            IsLetter(static_cast<unsigned char>(text[i + 1]));
        if (IsLetter(b)) {
            keep = keep && IsLowerLetter(b);
            word += text[i];
        } else if (joined) {
            keep = false;
        } else {
            finish();
        }
    }
    finish();
    return words;
}

}  // namespace

using Candidate = DrillCandidate;

// The candidates of a drill: every word made of the letters met, fit, spelled as the course
// spells it ("е" for "ё" until "ё" is met), each once whatever its spelling.
std::vector<Candidate> Candidates(const std::set<unsigned char>& letters, const DrillWords& words) {
    const bool yoMet = letters.count(kYo) > 0;
    std::map<std::string, std::string> courseSpelling;
    for (const std::string& w : words.course) courseSpelling[FoldYo(w)] = w;
    std::bitset<256> met;  // the letters as a table: thousands of words are tried against them
    for (const unsigned char c : letters) met.set(c);
    std::vector<Candidate> candidates;
    std::unordered_set<std::string> taken;
    auto consider = [&](const std::vector<std::string>& list, int source) {
        for (const std::string& w : list) {
            const std::string folded = FoldYo(w);
            const auto course = courseSpelling.find(folded);
            const std::string spelled =
                !yoMet ? folded : (course != courseSpelling.end() ? course->second : w);
            const bool allowed = std::all_of(spelled.begin(), spelled.end(), [&](char c) {
                return met.test(static_cast<unsigned char>(c));
            });
            if (allowed && !IsKeptOut(spelled) && taken.insert(folded).second) {
                candidates.push_back({spelled, source});
            }
        }
    };
    consider(words.common, 0);
    consider(words.course, 1);
    if (candidates.size() < kEnoughRealWords) consider(words.groups, 2);
    return candidates;
}

namespace {

// How often `target` (a key, or a pair of letters) stands in `word`.
std::size_t CountOf(const std::string& word, const std::string& target) {
    std::size_t count = 0;
    for (std::size_t at = word.find(target); at != std::string::npos;
         at = word.find(target, at + target.size())) {
        ++count;
    }
    return count;
}

// A key or pair a drill works on.
struct Target {
    std::string text;
    double weakness;
};

// A factor from 0.5 to 1 for candidate `i`, fixed by the seed (splitmix64: the same on every
// platform, unlike the standard distributions).
double Jitter(std::uint64_t seed, std::size_t i) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + i + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return 0.5 + 0.5 * static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
}

// Picks the words of a drill one pair at a time: each next word for the key (or pair) furthest
// below its share, the best of that key's words not used yet.
class WordPicker {
  public:
    WordPicker(const std::vector<Target>& weak, std::vector<Candidate> candidates,
               std::uint64_t seed)
        : candidates_(std::move(candidates)), used_(candidates_.size(), false) {
        for (const Target& key : weak) {
            std::vector<std::size_t> list;
            for (std::size_t i = 0; i < candidates_.size(); ++i) {
                if (CountOf(candidates_[i].word, key.text) > 0) list.push_back(i);
            }
            if (list.empty() || key.weakness <= 0) continue;
            // Common words before the course's, the denser in the key first, then the more
            // common (the lists are in that order already). The seed weighs each word's
            // density by up to half, so that each drill brings other words of about the
            // same density.
            std::vector<double> density(candidates_.size());
            for (const std::size_t i : list) {
                const std::string& w = candidates_[i].word;
                density[i] = static_cast<double>(CountOf(w, key.text) * key.text.size()) /
                             static_cast<double>(w.size()) * Jitter(seed, i);
            }
            std::stable_sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) {
                if (candidates_[a].source != candidates_[b].source) {
                    return candidates_[a].source < candidates_[b].source;
                }
                return density[a] > density[b];
            });
            keys_.push_back({key, std::move(list), 0.0});
        }
    }

    bool Empty() const { return keys_.empty(); }

    // The next word, not `avoid` unless it is the only one; it will be typed `times` times.
    const std::string& Next(const std::string* avoid, int times) {
        Key& key = *std::min_element(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
            return a.typed / a.weak.weakness < b.typed / b.weak.weakness;
        });
        // Every word of the key once, then all of them again in the same order.
        auto fresh = [&](std::size_t i) {
            return !used_[i] && (avoid == nullptr || candidates_[i].word != *avoid);
        };
        auto it = std::find_if(key.words.begin(), key.words.end(), fresh);
        if (it == key.words.end()) {
            for (const std::size_t i : key.words) used_[i] = false;
            it = std::find_if(key.words.begin(), key.words.end(), fresh);
        }
        const std::size_t chosen = it != key.words.end() ? *it : key.words.front();
        used_[chosen] = true;
        const std::string& word = candidates_[chosen].word;
        for (Key& k : keys_) {
            k.typed +=
                static_cast<double>(CountOf(word, k.weak.text) * static_cast<std::size_t>(times));
        }
        return word;
    }

  private:
    struct Key {
        Target weak;
        std::vector<std::size_t> words;
        double typed;  // the key's letters in the drill so far
    };
    std::vector<Candidate> candidates_;
    std::vector<bool> used_;
    std::vector<Key> keys_;
};

}  // namespace

std::set<unsigned char> LettersMet(const Course& course, int lesson) {
    std::set<unsigned char> letters;
    for (int n = 1; n <= lesson && course.Holds(n); ++n) {
        for (const char c : course.Text(n)) {
            const auto b = Cp1251Lower(static_cast<unsigned char>(c));
            if (IsLowerLetter(b)) letters.insert(b);
        }
    }
    return letters;
}

std::string CourseLetterOrder(const Course& course) {
    std::string order;
    for (int n = 1; course.Holds(n); ++n) {
        for (const char c : course.Text(n)) {
            const auto b = Cp1251Lower(static_cast<unsigned char>(c));
            if (IsLowerLetter(b) && order.find(static_cast<char>(b)) == std::string::npos) {
                order += static_cast<char>(b);
            }
        }
    }
    return order;
}

CourseVocabulary CourseWords(const Course& course, int lesson) {
    std::unordered_set<std::string> common;
    for (const std::string& w : CommonWords(course.TypedOn())) common.insert(FoldYo(w));
    // Letter groups drill keys, not words: a lesson of no common word that turns a few sets of
    // letters every way ("фыва авыф вафы", "олдж ждло") drills groups, and any word of those
    // letters alone that is no common word is a group wherever it stands ("ывфа").
    auto letterSet = [](std::string w) {
        std::sort(w.begin(), w.end());
        w.erase(std::unique(w.begin(), w.end()), w.end());
        return w;
    };
    std::set<std::string> groupLetters;
    for (int n = 1; course.Holds(n); ++n) {
        const std::vector<std::string> words = LessonWords(course.Text(n));
        std::set<std::string> sets;
        bool anyCommon = false;
        for (const std::string& w : words) {
            anyCommon = anyCommon || common.count(FoldYo(w)) > 0;
            sets.insert(letterSet(w));
        }
        if (!anyCommon && sets.size() <= kGroupLetterSets) groupLetters.merge(sets);
    }
    auto isGroup = [&](const std::string& w) {
        return common.count(FoldYo(w)) == 0 && groupLetters.count(letterSet(w)) > 0;
    };
    CourseVocabulary vocabulary;
    std::map<std::string, std::size_t> where;  // folded word -> its place in `words`
    for (int n = 1; n <= lesson && course.Holds(n); ++n) {
        for (const std::string& w : LessonWords(course.Text(n))) {
            if (isGroup(w)) {
                if (std::find(vocabulary.groups.begin(), vocabulary.groups.end(), w) ==
                    vocabulary.groups.end()) {
                    vocabulary.groups.push_back(w);
                }
                continue;
            }
            const auto [it, isNew] = where.try_emplace(FoldYo(w), vocabulary.words.size());
            if (isNew) {
                vocabulary.words.push_back(w);
            } else {
                vocabulary.words[it->second] = w;  // the later lesson's spelling
            }
        }
    }
    return vocabulary;
}

std::string MakeDrill(const std::vector<WeakKey>& weak, const std::set<unsigned char>& letters,
                      const DrillWords& words, std::size_t length, std::uint64_t seed) {
    return MakeDrill(weak, {}, letters, words, length, seed);
}

std::string MakeDrill(const std::vector<WeakKey>& weak, const std::vector<WeakPair>& pairs,
                      const std::set<unsigned char>& letters, const DrillWords& words,
                      std::size_t length, std::uint64_t seed) {
    std::vector<Target> targets;
    for (const WeakKey& key : weak)
        targets.push_back({std::string(1, static_cast<char>(key.ch)), key.weakness});
    for (const WeakPair& pair : pairs) {
        targets.push_back(
            {{static_cast<char>(pair.previous), static_cast<char>(pair.ch)}, pair.weakness});
    }
    WordPicker picker(targets, Candidates(letters, words), seed);
    std::string drill;
    if (picker.Empty()) {
        return drill;
    }
    auto add = [&](const std::string& word) {
        if (!drill.empty()) drill += ' ';
        drill += word;
    };
    // Runs of a pair of words, A B A B A, as the course drills them.
    while (drill.size() < length) {
        const std::string a = picker.Next(nullptr, 3);
        const std::string b = picker.Next(&a, 2);
        for (int k = 0; k < 5 && drill.size() < length; ++k) {
            const std::string& next = k % 2 == 0 ? a : b;
            if (drill.size() + 1 + next.size() > length + 10 && drill.size() + 20 >= length) {
                return drill;
            }
            add(next);
        }
    }
    return drill;
}

Layout LayoutToTeach(const Course& course, Layout active) {
    return DataOf(active).words == DataOf(course.TypedOn()).words ? active : course.TypedOn();
}

std::string LayoutLetterOrder(Layout layout) {
    constexpr KeyPanel kRows[] = {
        KeyPanel::keyf,  KeyPanel::keyj,   KeyPanel::keyd,  KeyPanel::keyk,        KeyPanel::keys,
        KeyPanel::keyl,  KeyPanel::keya,   KeyPanel::keytz, KeyPanel::keyg,        KeyPanel::keyh,
        KeyPanel::keykv, KeyPanel::keyr,   KeyPanel::keyu,  KeyPanel::keye,        KeyPanel::keyi,
        KeyPanel::keyw,  KeyPanel::keyo,   KeyPanel::keyq,  KeyPanel::keyp,        KeyPanel::keyt,
        KeyPanel::keyy,  KeyPanel::keyls,  KeyPanel::keyrs, KeyPanel::keyv,        KeyPanel::keym,
        KeyPanel::keyc,  KeyPanel::keyzpt, KeyPanel::keyx,  KeyPanel::keytchk,     KeyPanel::keyz,
        KeyPanel::keyrn, KeyPanel::keyb,   KeyPanel::keyn,  KeyPanel::keyopostrof, KeyPanel::keyln,
    };
    std::string order;
    for (const KeyPanel key : kRows) {
        const unsigned char c = CharOf(layout, key, false);
        if (IsLowerLetter(c) && order.find(static_cast<char>(c)) == std::string::npos) {
            order += static_cast<char>(c);
        }
    }
    return order;
}

namespace {

// With no letter or pair weak: the digits and the layout's signs, judged among the letters
// (against the learner's median key), and a drill of numbers or of sentences when one of them
// is weak.
void PlanNumberDrill(const RunQueries& history, const std::string& profileKey,
                     const std::set<unsigned char>& letters, DrillPlan& plan) {
    std::set<unsigned char> judged = letters;
    std::set<unsigned char> row;
    for (char c = '0'; c <= '9'; ++c) row.insert(static_cast<unsigned char>(c));
    for (const char c : LayoutSigns(plan.layout)) row.insert(static_cast<unsigned char>(c));
    judged.insert(row.begin(), row.end());
    const WeakKeyChoice choice = ChooseWeakKeys(
        MergedByLetter(history.KeyStatistics(profileKey, plan.layout, std::nullopt)), judged);
    std::vector<unsigned char> weak;
    for (const unsigned char c : choice.keys) {
        if (row.count(c) > 0) weak.push_back(c);
    }
    if (weak.empty()) return;
    const bool digit =
        std::any_of(weak.begin(), weak.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
    const RunTotals runs = history.Totals(profileKey, std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max(), 0);
    const auto seed = static_cast<std::uint64_t>(runs.runs);
    plan.text = digit ? MakeDigitLesson(plan.layout, seed) : MakeSignLesson(plan.layout, seed);
    std::erase_if(weak, [&](unsigned char c) {
        return plan.text.find(static_cast<char>(c)) == std::string::npos;
    });
    if (plan.text.empty() || weak.empty()) {
        plan.text.clear();
        return;
    }
    plan.keys = weak;
    plan.noneWeak = false;
}

}  // namespace

DrillPlan PlanDrill(const RunQueries& history, const std::string& profileKey, const Course& course,
                    int lesson, std::optional<Layout> typedOn) {
    // The drill is of the layout taught, from that layout's figures, whatever was typed last;
    // a capital counts for its letter (Shift with it), as the statistics count it.
    DrillPlan plan;
    plan.layout = typedOn.value_or(course.TypedOn());
    const std::set<unsigned char> letters = LettersMet(course, lesson);
    const WeakKeyChoice choice = ChooseWeakKeys(
        MergedByLetter(history.KeyStatistics(profileKey, plan.layout, std::nullopt)), letters);
    plan.keys = choice.keys;
    plan.moreTypingNeeded = choice.moreTypingNeeded;
    if (plan.moreTypingNeeded > 0) {
        return plan;
    }
    plan.pairs = ChooseWeakPairs(history.PairStatistics(profileKey, plan.layout, std::nullopt),
                                 letters, plan.keys);
    plan.noneWeak = plan.keys.empty() && plan.pairs.empty();
    if (plan.noneWeak) {
        PlanNumberDrill(history, profileKey, letters, plan);
        return plan;
    }
    const std::vector<Confusion> confusions =
        history.Confusions(profileKey, plan.layout, std::nullopt);
    std::vector<WeakPair> pairs = plan.pairs;
    for (std::size_t i = 0; i < plan.keys.size(); ++i) {
        const std::optional<Confusion> top =
            TopConfusion(plan.keys[i], confusions, kConfusionsToDrill);
        if (!top || letters.count(top->typed) == 0) continue;
        plan.confusions.push_back(*top);
        // Half the key's weakness each way: the two letters side by side, in either order.
        pairs.push_back({top->expected, top->typed, choice.weakness[i] / 2});
        pairs.push_back({top->typed, top->expected, choice.weakness[i] / 2});
    }
    DrillWords words;
    words.common = CommonWords(plan.layout);
    CourseVocabulary vocabulary = CourseWords(course, lesson);
    words.course = std::move(vocabulary.words);
    words.groups = std::move(vocabulary.groups);
    std::vector<WeakKey> weak;
    for (std::size_t i = 0; i < choice.keys.size(); ++i) {
        weak.push_back({choice.keys[i], choice.weakness[i]});
    }
    // Each run recorded makes the next drill another one.
    const RunTotals runs = history.Totals(profileKey, std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max(), 0);
    plan.text =
        MakeDrill(weak, pairs, letters, words, kDrillLength, static_cast<std::uint64_t>(runs.runs));
    if (!plan.text.empty()) {
        // Only the keys and pairs the text holds are the drill's (one no word holds is left
        // out).
        std::erase_if(plan.keys, [&](unsigned char ch) {
            return plan.text.find(static_cast<char>(ch)) == std::string::npos;
        });
        std::erase_if(plan.pairs, [&](const WeakPair& p) {
            const char pair[] = {static_cast<char>(p.previous), static_cast<char>(p.ch), 0};
            return plan.text.find(pair) == std::string::npos;
        });
    }
    return plan;
}

std::string DrillKeysText(const std::vector<unsigned char>& keys) {
    std::string text;
    for (const unsigned char ch : keys) {
        if (!text.empty()) text += ", ";
        text += Cp1251ToUtf8(std::string(1, static_cast<char>(ch)));
    }
    return text;
}

std::string DrillKeysText(const DrillPlan& plan) {
    std::string text = DrillKeysText(plan.keys);
    for (const WeakPair& p : plan.pairs) {
        if (!text.empty()) text += ", ";
        text += Cp1251ToUtf8(std::string{static_cast<char>(p.previous), static_cast<char>(p.ch)});
    }
    return text;
}

std::string DrillNotice(const DrillPlan& plan) {
    if (!plan.text.empty()) {
        return {};
    }
    if (plan.moreTypingNeeded > 0) {
        return Arg(Tr("Drill",
                      "Для работы над ошибками пока мало истории: наберите ещё около %1 "
                      "знаков, и станет видно, какие клавиши даются труднее."),
                   std::to_string(plan.moreTypingNeeded));
    }
    if (plan.noneWeak || plan.keys.empty()) {
        return Tr("Drill",
                  "Слабых клавиш не видно: ни на одной клавише ошибок или задержек не бывает в "
                  "полтора раза больше, чем обычно у вас. Упражнение не нужно, продолжайте уроки.");
    }
    return Arg(Tr("Drill",
                  "В пройденных уроках нет слов на слабые клавиши (%1): упражнение не "
                  "составить."),
               DrillKeysText(plan));
}
