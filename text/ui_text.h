#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The texts the learner reads are written in Russian, and each is marked where it is written
// with the place it belongs to: Tr("Context", "текст"). lupdate finds them (an alias of
// QCoreApplication::translate) and the translations are looked up by that pair. The logic
// knows no toolkit: the Qt layer hands it the lookup; without one every text stays Russian.

// Returns the translation of `source` in `context`, or "" when there is none.
using UiTranslator = std::string (*)(const char* context, const char* source);

// Sets the lookup every Tr() uses from now on; nullptr: the Russian itself.
void SetUiTranslator(UiTranslator translator);

// `source` in the interface's language (UTF-8).
std::string Tr(const char* context, const char* source);

// Marks a text in a table for lupdate; Tr(context, entry) translates it where it is used.
#define TR_NOOP(context, text) text

// The form of a noun after `count`, from its forms written "one|few|many" as Russian (and
// Ukrainian) have them ("раз|раза|раз", see RussianPlural), or "one|other" as English has
// them ("time|times"); a single form is every count's.
std::string PluralForm(std::int64_t count, std::string_view forms);

// `text` with its lowest-numbered %1..%9 replaced by `value`, as QString::arg does; unchanged
// when it has none.
std::string Arg(std::string text, std::string_view value);

// The interface's language chosen from the environment, read as gettext reads it: the first
// of LC_ALL, LC_MESSAGES and LANG that is set names the locale; C or POSIX keeps the program's
// own language, otherwise LANGUAGE's list (names split by ':') is tried first, then the
// locale. The first name whose language is Russian or is in `available` decides. Returns the
// language's code ("en", "uk"), or "" for Russian: also when nothing asked for is available.
std::string UiLanguage(const std::function<const char*(const char*)>& getenv,
                       const std::vector<std::string>& available);
