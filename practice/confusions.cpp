/*
 * Turns raw counts of one key typed for another into a phrase for the learner, a ranking of keys
 * and a single top confusion. The three lookups each run MergedConfusions first, so they see
 * case-folded pairs with summed counts, and they lean on its order. Nothing is kept between calls.
 */
#include "practice/confusions.h"

#include <algorithm>
#include <map>
#include <utility>

#include "text/cp1251.h"
#include "text/ui_text.h"

namespace {

std::string Quoted(unsigned char c) {
    const std::string name =
        c == ' ' ? Tr("Confusions", "пробел") : Cp1251ToUtf8(std::string(1, static_cast<char>(c)));
    return Arg(Tr("Confusions", "«%1»"), name);
}

}  // namespace

std::vector<Confusion> MergedConfusions(const std::vector<Confusion>& confusions) {
    std::map<std::pair<unsigned char, unsigned char>, std::uint64_t> merged;
    for (const Confusion& c : confusions) {
        const unsigned char expected = Cp1251Lower(c.expected);
        const unsigned char typed = Cp1251Lower(c.typed);
        // Folding can make several entries one pair, so counts add up: 3 for a capital and 2 for
        // its letter give 5.
        if (expected != typed) merged[{expected, typed}] += c.count;
    }
    std::vector<Confusion> out;
    for (const auto& [key, count] : merged) out.push_back({key.first, key.second, count});
    // Equal counts keep the map's order, by typed byte, so the result does not depend on the
    // input's order.
    std::stable_sort(out.begin(), out.end(), [](const Confusion& a, const Confusion& b) {
        return a.expected != b.expected ? a.expected < b.expected : a.count > b.count;
    });
    return out;
}

std::string ConfusionText(unsigned char key, const std::vector<Confusion>& confusions,
                          std::size_t most) {
    std::string list;
    std::size_t named = 0;
    for (const Confusion& c : MergedConfusions(confusions)) {
        // The merged list is sorted by count within a key, so the first `most` matches are the
        // most frequent; zero names none.
        if (c.expected != key || named == most) continue;
        if (named != 0) list += ", ";
        list += Quoted(c.typed);
        list += ' ';
        list += std::to_string(c.count);
        // The word once, after the first figure: "«л» 12 раз, «а» 5".
        if (named == 0) {
            list += ' ';
            list += PluralForm(static_cast<std::int64_t>(c.count), Tr("Plural", "раз|раза|раз"));
        }
        ++named;
    }
    if (named == 0) return {};
    const std::string text = Arg(Arg(Tr("Confusions", "вместо %1: %2"), Quoted(key)), list);
    return text;
}

std::vector<unsigned char> MostConfusedKeys(const std::vector<Confusion>& confusions,
                                            std::size_t count) {
    std::map<unsigned char, std::uint64_t> totals;
    for (const Confusion& c : MergedConfusions(confusions)) totals[c.expected] += c.count;
    std::vector<std::pair<unsigned char, std::uint64_t>> keys(totals.begin(), totals.end());
    // Keys with equal totals stay in byte order, as the map gave them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < keys.size() && i < count; ++i) out.push_back(keys[i].first);
    return out;
}

std::optional<Confusion> TopConfusion(unsigned char key, const std::vector<Confusion>& confusions,
                                      std::uint64_t atLeast) {
    for (const Confusion& c : MergedConfusions(confusions)) {
        // The first match has the key's highest count; if that is below `atLeast`, so are the
        // rest. A capital `key` matches nothing.
        if (c.expected == key) {
            if (c.count >= atLeast) return c;
            break;
        }
    }
    return std::nullopt;
}
