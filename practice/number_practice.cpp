/*
 * Makes practice texts of numbers, or of sentences with signs, that a layout can type. The
 * layout's word list picks the language; each piece is written in UTF-8, turned into Windows-1251
 * and kept only if the layout types all of it, and the kept ones are joined with spaces up to the
 * length. Both makers start a generator of their own from the seed, so the order of draws shapes
 * the text. The listing of a layout's signs stands apart and reads only its keys.
 */
#include "practice/number_practice.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "keyboard/key_panels.h"
#include "keyboard/layout.h"
#include "text/cp1251.h"

namespace {

// splitmix64: the same numbers on every platform.
class Numbers {
  public:
    explicit Numbers(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    // From `from` to `to`, both included.
    int Between(int from, int to) {
        // The state moves on with every call, so adding or dropping a draw changes the later ones.
        // `to` must not be below `from`: for 1 to 28 the remainder is 0 to 27, and adding `from`
        // gives 1 to 28.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return from + static_cast<int>(z % static_cast<std::uint64_t>(to - from + 1));
    }

  private:
    std::uint64_t state_;
};

std::string TwoDigits(int n) {
    std::string text = std::to_string(n);
    if (n < 10) text.insert(text.begin(), '0');
    return text;
}

using Form = std::function<std::string(Numbers&)>;

// Numbers as Russian, Ukrainian and English texts write them (UTF-8).
std::vector<Form> DigitForms(std::string_view language) {
    auto date = [](Numbers& n, char sep, bool dayFirst) {
        // Days stop at 28, so the date exists in every month, February included.
        const int day = n.Between(1, 28), month = n.Between(1, 12), year = n.Between(1950, 2030);
        return (dayFirst ? TwoDigits(day) + sep + TwoDigits(month)
                         : TwoDigits(month) + sep + TwoDigits(day)) +
               sep + std::to_string(year);
    };
    auto time = [](Numbers& n) {
        // Minutes come in steps of five: a draw of 1 gives 5, padded to "05", and 11 gives 55. The
        // hour is left unpadded, as in 7:05.
        return std::to_string(n.Between(7, 22)) + ":" + TwoDigits(n.Between(0, 11) * 5);
    };
    auto whole = [](Numbers& n, int from, int to) { return std::to_string(n.Between(from, to)); };
    auto tenths = [](Numbers& n, char point) {
        // The digit after the point starts at 1, so a form such as "3,0" does not come up.
        return std::to_string(n.Between(0, 9)) + point + std::to_string(n.Between(1, 9));
    };
    // The forms capture their helpers by value, since they are called after this function has
    // returned. The minutes start at 2, so the plural fits every draw.
    if (language == "en") {
        return {
            [=](Numbers& n) { return std::string("in ") + whole(n, 1900, 2030); },
            [=](Numbers& n) { return tenths(n, '.') + " kg"; },
            [=](Numbers& n) { return date(n, '/', false); },
            [=](Numbers& n) {
                return std::string("$") + whole(n, 2, 999) + "." + TwoDigits(n.Between(0, 99));
            },
            [=](Numbers& n) { return std::string("at ") + time(n); },
            [=](Numbers& n) { return whole(n, 5, 95) + "%"; },
            [=](Numbers& n) { return std::string("room ") + whole(n, 100, 999); },
            [=](Numbers& n) { return whole(n, 2, 60) + " minutes"; },
        };
    }
    // Any language but English comes here, and any but Ukrainian gets the Russian words.
    const bool uk = language == "uk";
    return {
        [=](Numbers& n) {
            return std::string("в ") + whole(n, 1900, 2030) + (uk ? " році" : " году");
        },
        [=](Numbers& n) { return tenths(n, ',') + " кг"; },
        [=](Numbers& n) { return date(n, '.', true); },
        [=](Numbers& n) { return whole(n, 20, 9990) + (uk ? " грн" : " руб."); },
        [=](Numbers& n) { return std::string(uk ? "о " : "в ") + time(n); },
        [=](Numbers& n) { return whole(n, 5, 95) + " %"; },
        [=](Numbers& n) { return std::string(uk ? "будинок № " : "дом № ") + whole(n, 1, 150); },
        [=](Numbers& n) { return whole(n, 2, 60) + " мин"; },
    };
}

// Sentences of our own with the signs of the number row and beside the letters (UTF-8).
const std::vector<std::string_view>& SignSentences(std::string_view language) {
    static const std::vector<std::string_view> russian = {
        "Купите хлеб, молоко и сыр.",
        "Это правда? Да, правда!",
        "Возьмите с собой: паспорт, билет и деньги.",
        "Поезд ушёл; мы остались на перроне.",
        "Он сказал: \"Приду завтра\".",
        "Заказ № 15 готов (оплачен).",
        "Встреча в 10:30, не опаздывайте!",
        "Итак, решено: едем в субботу.",
        "Кто это сделал? Не знаю.",
        "Сначала подумай, потом говори; так лучше.",
        "Скидка 20 % только сегодня!",
        "Дом № 7, квартира № 12.",
    };
    static const std::vector<std::string_view> ukrainian = {
        "Купіть хліб, молоко і сир.",
        "Це правда? Так, правда!",
        "Візьміть із собою: паспорт, квиток і гроші.",
        "Потяг пішов; ми залишилися на пероні.",
        "Замовлення № 15 готове (оплачене).",
        "Зустріч о 10:30, не запізнюйтеся!",
        "Отже, вирішено: їдемо в суботу.",
        "Хто це зробив? Не знаю.",
    };
    static const std::vector<std::string_view> english = {
        "Buy bread, milk and cheese.",
        "Is it true? Yes, it is!",
        "Take these: a passport, a ticket and some money.",
        "The train left; we stayed on the platform.",
        "She said: \"I will come tomorrow.\"",
        "Order #15 is ready (paid).",
        "The meeting is at 10:30, don't be late!",
        "So it's settled: we leave on Saturday.",
        "Who did this? I don't know.",
        "Save 20% today & tomorrow only!",
        "Write to me at anna@example.org.",
        "Apples cost $3 a kilo; pears cost $4.",
    };
    if (language == "en") return english;
    return language == "uk" ? ukrainian : russian;
}

// The text in Windows-1251 when the layout types every character of it, else nothing.
std::string Typable(Layout layout, const std::string& utf8) {
    // A piece is taken whole or not at all: on a layout with no key for "№", "Дом № 7, квартира №
    // 12." gives an empty string, which the callers read as a refusal. The space passes without a
    // look at the layout.
    const std::string text = Utf8ToCp1251(utf8);
    const bool all = std::all_of(text.begin(), text.end(), [&](char c) {
        return c == ' ' || KeyFor(layout, static_cast<unsigned char>(c)).has_value();
    });
    return all ? text : std::string();
}

void Append(std::string& text, const std::string& piece) {
    if (!text.empty()) text += ' ';
    text += piece;
}

}  // namespace

std::string LayoutSigns(Layout layout) {
    std::string signs;
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        for (const bool shifted : {false, true}) {
            const unsigned char c = CharOf(layout, static_cast<KeyPanel>(i), shifted);
            // Letters are told by their two cases, so a character with one case that is no digit
            // counts as a sign. On a key with 1 and !, only ! is added, and a sign found again on
            // another key is not repeated.
            const bool sign = c > ' ' && Cp1251Upper(c) == Cp1251Lower(c) && (c < '0' || c > '9');
            if (sign && signs.find(static_cast<char>(c)) == std::string::npos) {
                signs += static_cast<char>(c);
            }
        }
    }
    return signs;
}

std::string MakeDigitLesson(Layout layout, std::uint64_t seed, std::size_t length) {
    const std::vector<Form> forms = DigitForms(DataOf(layout).words);
    Numbers numbers(seed);
    std::string text;
    // Each form in turn, so that every one comes up; the numbers change every time.
    for (std::size_t i = 0; text.size() < length && i < 10 * length; ++i) {
        const std::string piece = Typable(layout, forms[i % forms.size()](numbers));
        if (!piece.empty()) Append(text, piece);
    }
    return text;
}

std::string MakeSignLesson(Layout layout, std::uint64_t seed, std::size_t length) {
    std::vector<std::string> sentences;
    for (const std::string_view s : SignSentences(DataOf(layout).words)) {
        std::string typable = Typable(layout, std::string(s));
        if (!typable.empty()) sentences.push_back(std::move(typable));
    }
    // Needed before the loop below, which would never reach its length with nothing to append.
    if (sentences.empty()) return {};
    Numbers numbers(seed);
    std::string text;
    while (text.size() < length) {
        // A shuffled round of every sentence, then another.
        std::vector<std::string> round = sentences;
        // Each place from the last down swaps with itself or an earlier one. No sentence comes
        // twice within a round, but the last of one round can open the next.
        for (std::size_t i = round.size(); i > 1; --i) {
            std::swap(round[i - 1],
                      round[static_cast<std::size_t>(numbers.Between(0, static_cast<int>(i) - 1))]);
        }
        for (const std::string& s : round) {
            if (text.size() >= length) break;
            Append(text, s);
        }
    }
    return text;
}
