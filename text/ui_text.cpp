/*
 * Looks up interface texts, picks plural forms, fills placeholders and chooses the interface
 * language. Tr reads one process-wide lookup on each call, so a text fetched before
 * SetUiTranslator keeps its old wording. Arg calls nest around a Tr result, each filling the next
 * marker.
 */
#include "text/ui_text.h"

#include "text/russian_plural.h"

namespace {

UiTranslator translator = nullptr;

// "uk_UA.UTF-8" -> "uk"; "C", "POSIX" and "" stay what they are.
std::string LanguageOf(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of("_.@")));
}

}  // namespace

void SetUiTranslator(UiTranslator lookup) { translator = lookup; }

std::string Tr(const char* context, const char* source) {
    if (translator != nullptr) {
        std::string translated = translator(context, source);
        if (!translated.empty()) return translated;
    }
    return source;
}

std::string PluralForm(std::int64_t count, std::string_view forms) {
    std::vector<std::string_view> split;
    // The piece is stored before the test for a bar, so even empty forms leave a split[0].
    while (true) {
        const auto bar = forms.find('|');
        split.push_back(forms.substr(0, bar));
        if (bar == std::string_view::npos) break;
        forms.remove_prefix(bar + 1);
    }
    if (split.size() == 3) return std::string(RussianPlural(count, split[0], split[1], split[2]));
    if (split.size() == 2) return std::string(count == 1 ? split[0] : split[1]);
    return std::string(split[0]);
}

std::string Arg(std::string text, std::string_view value) {
    for (char digit = '1'; digit <= '9'; ++digit) {
        const char marker[] = {'%', digit, '\0'};
        const auto at = text.find(marker);
        // "%2 of %1" given "a" becomes "%2 of a"; the next call fills %2.
        if (at != std::string::npos) return text.replace(at, 2, value);
    }
    return text;
}

std::string UiLanguage(const std::function<const char*(const char*)>& getenv,
                       const std::vector<std::string>& available) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    const std::string localeLanguage = LanguageOf(locale);
    // Compared after the cut, so "C.UTF-8" counts as C. With no locale at all, LANGUAGE is not
    // consulted either.
    if (localeLanguage.empty() || localeLanguage == "C" || localeLanguage == "POSIX") return "";
    std::vector<std::string> asked;
    if (const char* list = getenv("LANGUAGE"); list != nullptr) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            asked.push_back(LanguageOf(rest.substr(0, colon)));
            rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
        }
    }
    asked.push_back(localeLanguage);
    for (const std::string& language : asked) {
        // Russian is built in and need not be in `available`: "ru:en" stops here, before English.
        if (language == "ru") return "";
        for (const std::string& one : available) {
            if (one == language) return one;
        }
    }
    return "";
}
