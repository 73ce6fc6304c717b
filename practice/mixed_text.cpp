/*
 * Builds a practice text that keeps switching between a Cyrillic language and English, and finds
 * where a text switches. A caller holding just any layout turns it into a Cyrillic one first,
 * since the text builder takes the common words of the layout it is given as they are. The builder
 * filters both word lists, shuffles the ready-made sentences and appends groups up to the length.
 * Each choice hashes the seed with a counter, so equal arguments give an equal text.
 */
#include "practice/mixed_text.h"

#include <algorithm>

#include "keyboard/layout.h"
#include "lessons/word_lists.h"
#include "text/cp1251.h"
#include "text/ui_text.h"

namespace {

// The words are drawn from the most common of each list: everyday words, short enough to
// switch often.
constexpr std::size_t kCommonest = 600;

bool IsLatin(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Every Cyrillic letter of Windows-1251, the Ukrainian і ї є ґ among them.
bool IsCyrillic(unsigned char c) { return c >= 0x80 && Cp1251Upper(c) != Cp1251Lower(c); }

// The cap counts the words that pass the filter, so skipped ones do not shorten the result. At one
// byte a letter, the size test drops one-letter words.
std::vector<std::string> Words(Layout layout) {
    std::vector<std::string> words;
    for (const std::string& w : CommonWords(layout)) {
        if (words.size() == kCommonest) break;
        if (w.size() >= 2 && !IsKeptOut(w)) words.push_back(w);
    }
    return words;
}

// splitmix64 over a counter.
std::uint64_t Draw(std::uint64_t seed, std::uint64_t i) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + i + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

// Sentences of our own per word list: what a learner types at a computer every day.
const std::vector<std::string>& MixedSentences(Layout cyrillic) {
    static const std::vector<std::string> none;
    // Built once, on the first call, and kept to the end of the program, so the references
    // returned below stay valid. Keyed by word list, so layouts sharing a list share its
    // sentences.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> byWords = [] {
        const auto cp1251 = [](std::initializer_list<const char*> list) {
            std::vector<std::string> out;
            for (const char* s : list) out.push_back(Utf8ToCp1251(s));
            return out;
        };
        return std::vector<std::pair<std::string, std::vector<std::string>>>{
            {"ru", cp1251({"откройте файл README.md", "версия Qt 6.4", "нажмите Enter",
                           "сохраните отчёт в PDF", "письмо пришло на Gmail",
                           "запустите make install", "обновите Firefox", "курс по Python",
                           "ошибка в config.ini", "ссылка на GitHub", "откройте вкладку Settings",
                           "скопируйте файл main.cpp", "урок по Linux", "поставьте Debian 12",
                           "включите Bluetooth", "таблица в Excel"})},
            {"uk", cp1251({"відкрийте файл README.md", "версія Qt 6.4", "натисніть Enter",
                           "збережіть звіт у PDF", "лист прийшов на Gmail",
                           "запустіть make install", "оновіть Firefox", "курс з Python",
                           "помилка в config.ini", "посилання на GitHub",
                           "відкрийте вкладку Settings", "скопіюйте файл main.cpp", "урок з Linux",
                           "встановіть Debian 12", "увімкніть Bluetooth", "таблиця в Excel"})},
        };
    }();
    for (const auto& [words, sentences] : byWords) {
        if (words == DataOf(cyrillic).words) return sentences;
    }
    return none;
}

Layout MixedTextLayout(Layout layout) {
    const std::vector<std::string>& words = CommonWords(layout);
    // The first byte of the commonest word decides for the whole list; an empty list counts as not
    // Cyrillic and so leads to Russian.
    const bool cyrillic = !words.empty() && !words.front().empty() &&
                          IsCyrillic(static_cast<unsigned char>(words.front()[0]));
    return cyrillic ? layout : *LayoutById("ru");
}

std::string MixedTextCaption(Layout cyrillic) {
    return DataOf(cyrillic).words == "uk" ? Tr("Practice", "украинский и английский")
                                          : Tr("Practice", "русский и английский");
}

std::string MakeMixedText(Layout cyrillic, std::uint64_t seed, std::size_t length) {
    const std::vector<std::string> native = Words(cyrillic);
    const std::vector<std::string> english = Words(*LayoutById("us"));
    const std::vector<std::string>& sentences = MixedSentences(cyrillic);
    std::string text;
    std::uint64_t i = 0;
    auto add = [&](const std::string& piece) {
        if (!text.empty()) text += ' ';
        text += piece;
    };
    auto pick = [&](const std::vector<std::string>& list) {
        return list[Draw(seed, i++) % list.size()];
    };
    // The sentences in an order of the seed's, none again before all came.
    std::vector<std::size_t> order(sentences.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    for (std::size_t k = order.size(); k > 1; --k) {
        // These counters come down from the top of the range, so the shuffle does not reuse the
        // draws of `i`, which counts up from 0. With 16 sentences k runs from 16 to 2, and each
        // swap picks a place from 0 to k - 1.
        std::swap(order[k - 1], order[Draw(seed, ~std::uint64_t{0} - k) % k]);
    }
    std::size_t nextSentence = 0;
    // The length is checked between groups only, so the last group is kept whole and the text may
    // run past it.
    for (int group = 0; text.size() < length; ++group) {
        // Every fourth group a sentence of our own; else one or two words of the Cyrillic list,
        // then one or two English ones.
        if (group % 4 == 3 && !order.empty()) {
            add(sentences[order[nextSentence++ % order.size()]]);
            continue;
        }
        // The number of words is drawn once, before the words: an even draw gives 1, an odd one 2.
        for (std::uint64_t n = 1 + Draw(seed, i++) % 2; n > 0; --n) add(pick(native));
        for (std::uint64_t n = 1 + Draw(seed, i++) % 2; n > 0; --n) add(pick(english));
    }
    return text;
}

std::vector<std::size_t> LanguageChanges(const std::string& text) {
    std::vector<std::size_t> changes;
    int language = 0;  // 1 Latin, 2 Cyrillic, 0 none yet
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int now = IsLatin(c) ? 1 : IsCyrillic(c) ? 2 : 0;
        // Signs and spaces are passed over without resetting the language: in "файл README.md и"
        // the changes are at 5 and 15, and the dot makes none.
        if (now == 0) continue;
        if (language != 0 && now != language) changes.push_back(i);
        language = now;
    }
    return changes;
}
