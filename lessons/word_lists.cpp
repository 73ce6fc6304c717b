#include "lessons/word_lists.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "lessons/word_data.h"
#include "text/cp1251.h"

namespace {

constexpr char kYo = '\xB8';  // ё in Windows-1251
constexpr char kYe = '\xE5';  // е

// The entries of an embedded list in Windows-1251: its lines but the "#" comments and blanks.
std::vector<std::string> Entries(std::string_view file) {
    std::vector<std::string> entries;
    while (!file.empty()) {
        const auto end = std::min(file.find('\n'), file.size());
        std::string_view line = file.substr(0, end);
        file.remove_prefix(std::min(end + 1, file.size()));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (!line.empty() && line.front() != '#') entries.push_back(Utf8ToCp1251(line));
    }
    return entries;
}

// The words of a list of whole words and stems (an entry ending in "*").
struct WordSet {
    std::unordered_set<std::string> words;  // folded
    // Folded, without the "*". A word is looked up by its prefixes of the lengths stems have,
    // a few hash lookups instead of a comparison with every stem.
    std::vector<std::string> stems;
    std::unordered_set<std::string_view> stemSet;  // views of `stems`
    std::set<std::size_t> stemLengths;
};

WordSet LoadWordSet(std::string_view file) {
    WordSet set;
    for (std::string& entry : Entries(file)) {
        entry = FoldYo(entry);
        if (entry.back() == '*') {
            entry.pop_back();
            set.stemLengths.insert(entry.size());
            set.stems.push_back(std::move(entry));
        } else {
            set.words.insert(std::move(entry));
        }
    }
    set.stemSet.insert(set.stems.begin(), set.stems.end());
    return set;
}

bool Holds(const WordSet& set, std::string_view word) {
    const std::string folded = FoldYo(word);
    if (set.words.count(folded) > 0) return true;
    const std::string_view view(folded);
    for (const std::size_t length : set.stemLengths) {
        if (length > view.size()) break;
        if (set.stemSet.count(view.substr(0, length)) > 0) return true;
    }
    return false;
}

}  // namespace

std::string FoldYo(std::string_view word) {
    std::string folded(word);
    std::replace(folded.begin(), folded.end(), kYo, kYe);
    return folded;
}

bool IsUnfit(std::string_view word) {
    static const WordSet unfit = LoadWordSet(UnfitWordsFile());
    return Holds(unfit, word);
}

bool IsUnsuitable(std::string_view word) {
    static const WordSet unsuitable = LoadWordSet(UnsuitableWordsFile());
    return Holds(unsuitable, word);
}

bool IsKeptOut(std::string_view word) { return IsUnfit(word) || IsUnsuitable(word); }

const std::vector<std::string>& CommonWords(Layout layout) {
    // The lists hold no word kept out (a test checks it); a word is dropped here all the
    // same, should an edit of a list let one in.
    auto load = [](std::string_view file) {
        std::vector<std::string> words = Entries(file);
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [](const std::string& w) { return IsKeptOut(w); }),
                    words.end());
        return words;
    };
    static const std::vector<std::vector<std::string>> lists = [&] {
        std::vector<std::vector<std::string>> loaded;
        const std::vector<std::string_view> files = CommonWordFiles();
        const std::vector<std::string_view> names = CommonWordNames();
        for (int i = 0; i < LayoutCount(); ++i) {
            const std::string& wanted = DataOf(LayoutAt(i)).words;
            const auto named = std::find(names.begin(), names.end(), wanted);
            loaded.push_back(named == names.end()
                                 ? std::vector<std::string>{}
                                 : load(files[static_cast<std::size_t>(named - names.begin())]));
        }
        return loaded;
    }();
    return lists[layout.index < lists.size() ? layout.index : 0];
}
