#include "practice/adaptive_text.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "practice/adaptive_lesson.h"

namespace {

// How far down the lists, common words first, a word is still about as welcome as the first:
// the welcome halves at this rank and keeps falling.
constexpr double kCommonRank = 150.0;

// The words of the last few picks are not picked again while there are others.
constexpr std::size_t kRecentWords = 3;

// splitmix64: a fixed, well-spread mix, the same on every machine.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t HashOf(const std::string& word) {
    std::uint64_t h = 0xCBF29CE484222325ULL;  // FNV-1a
    for (const char c : word) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return Mix(h);
}

std::size_t CountOf(const std::string& word, unsigned char ch) {
    return static_cast<std::size_t>(std::count(word.begin(), word.end(), static_cast<char>(ch)));
}

class LessonPicker {
  public:
    LessonPicker(const std::vector<LetterShare>& shares,
                 const std::vector<DrillCandidate>& candidates, std::uint64_t seed)
        : candidates_(candidates), seed_(Mix(seed)), uses_(candidates.size(), 0) {
        for (const DrillCandidate& c : candidates) hashes_.push_back(HashOf(c.word));
        for (const LetterShare& share : shares) {
            if (share.weight <= 0) continue;
            Key key{share, {}, 0.0, kAdaptiveMostRepeats, true};
            std::size_t inReal = 0, inGroups = 0;  // the letter's count over its words
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                const std::string& w = candidates[i].word;
                const std::size_t n = CountOf(w, share.ch);
                if (n == 0) continue;
                (candidates[i].source < 2 ? inReal : inGroups) += n;
                const double commonness = 1.0 / (1.0 + static_cast<double>(i) / kCommonRank);
                const double density = static_cast<double>(n) / static_cast<double>(w.size());
                key.words.push_back({i, commonness * (0.5 + density)});
            }
            // A letter with few words is judged over two lessons: its real words (its letter
            // groups when it has none) come as often as that takes, within
            // kAdaptiveMostWantedRepeats.
            key.wantedReal = inReal > 0;
            const std::size_t perRound = inReal > 0 ? inReal : inGroups;
            if (perRound > 0) {
                const auto twoLessons =
                    static_cast<int>((kAdaptiveTypings + 2 * perRound - 1) / (2 * perRound));
                key.wantedCap =
                    std::clamp(twoLessons, kAdaptiveMostRepeats, kAdaptiveMostWantedRepeats);
            }
            if (!key.words.empty()) keys_.push_back(std::move(key));
        }
    }

    bool Empty() const { return keys_.empty(); }

    // The next word: not one of the last few while there is another, no word more than the cap
    // while there is another.
    const std::string& Next() {
        for (int raised = 0;; ++raised) {
            for (const std::size_t avoid : {kRecentWords, std::size_t{1}}) {
                if (const std::string* word = TryNext(avoid)) return *word;
            }
            // The cap raised once already and still nothing: the last word is the only one.
            if (raised > 0) {
                if (const std::string* word = TryNext(0)) return *word;
            }
            ++cap_;  // too few words for the lesson: each may come once more
        }
    }

  private:
    struct Weighed {
        std::size_t candidate;
        double welcome;  // the more common and the denser in the key, the higher
    };
    struct Key {
        LetterShare share;
        std::vector<Weighed> words;  // the candidates holding it
        double typed;                // its letters in the lesson so far
        int wantedCap;               // how often its words may come while it is wanted
        bool wantedReal;             // those words are its real words, else its letter groups
    };

    // A real word counts as used once more than it was, a letter group twice: groups come
    // after the real words.
    int Uses(std::size_t i) const { return uses_[i] + (candidates_[i].source >= 2 ? 1 : 0); }

    // The word's draw for its next use: drawn again for each use, so that every round through
    // the words goes in another order.
    double Draw(std::size_t i) const {
        const std::uint64_t bits =
            Mix(seed_ ^ hashes_[i] ^ Mix(static_cast<std::uint64_t>(uses_[i])));
        return static_cast<double>(bits >> 11) * 0x1.0p-53;
    }

    bool Recent(std::size_t i, std::size_t avoid) const {
        const std::size_t n = std::min(avoid, recent_.size());
        return std::find(recent_.end() - static_cast<std::ptrdiff_t>(n), recent_.end(), i) !=
               recent_.end();
    }

    // The best word of the key furthest below its share that has one under the cap and not
    // among the last `avoid` words.
    const std::string* TryNext(std::size_t avoid) {
        std::vector<Key*> order;
        for (Key& k : keys_) order.push_back(&k);
        std::stable_sort(order.begin(), order.end(), [](const Key* a, const Key* b) {
            return a->typed / a->share.weight < b->typed / b->share.weight;
        });
        for (Key* key : order) {
            const std::size_t best = Best(*key, avoid);
            if (best == kNone) continue;
            ++uses_[best];
            recent_.push_back(best);
            if (recent_.size() > kRecentWords) recent_.pop_front();
            const std::string& word = candidates_[best].word;
            for (Key& k : keys_) k.typed += static_cast<double>(CountOf(word, k.share.ch));
            return &word;
        }
        return nullptr;
    }

    // The least used of the key's words under the cap, the best drawn among equals; while the
    // key is not yet there as often as wanted, under its own cap for its wanted words.
    std::size_t Best(const Key& key, std::size_t avoid) const {
        const bool wanted = key.typed < static_cast<double>(key.share.wanted);
        std::size_t best = kNone;
        double bestDraw = 0;
        for (const Weighed& w : key.words) {
            const std::size_t i = w.candidate;
            const bool real = candidates_[i].source < 2;
            const int cap = wanted && real == key.wantedReal ? std::max(cap_, key.wantedCap) : cap_;
            if (uses_[i] >= cap || Recent(i, avoid)) continue;
            if (best != kNone && Uses(i) > Uses(best)) continue;
            const double draw = Draw(i) * w.welcome;
            if (best == kNone || Uses(i) < Uses(best) || draw > bestDraw) {
                best = i;
                bestDraw = draw;
            }
        }
        return best;
    }

    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    const std::vector<DrillCandidate>& candidates_;
    const std::uint64_t seed_;
    std::vector<std::uint64_t> hashes_;
    std::vector<int> uses_;
    std::vector<Key> keys_;
    std::deque<std::size_t> recent_;
    int cap_ = kAdaptiveMostRepeats;
};

}  // namespace

std::string AdaptiveText(const std::vector<LetterShare>& shares,
                         const std::vector<DrillCandidate>& candidates, std::uint64_t seed,
                         std::size_t length) {
    LessonPicker picker(shares, candidates, seed);
    std::string text;
    if (picker.Empty()) return text;
    while (text.size() < length) {
        if (!text.empty()) text += ' ';
        text += picker.Next();
    }
    return text;
}
