#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The single-byte code pages Russian text files come in.
enum class CyrillicCodePage { kWindows1251, kKoi8R, kCp866 };

// The characters of the bytes 0x80..0xFF in a code page (U+FFFD where a byte has none).
const std::array<char16_t, 128>& UpperHalf(CyrillicCodePage page);

// How much `sample` read in `page` looks like Russian: a log-likelihood over the bytes above
// 0x7F from how common each pair of letters is in Russian words, the case pattern of each word
// (small letters mostly, capitals first or throughout) and Cyrillic letters glued to Latin
// ones. Higher is more plausible; scores of one sample compare.
double RussianScore(std::string_view sample, CyrillicCodePage page);

// The code page in which `sample` (holding bytes above 0x7F) reads as the most plausible
// Russian. A detector's answer, if it names one of these code pages, weighs in, and
// Windows-1251 wins a near tie. A sample whose distinct words hold few bytes above 0x7F is
// short: a word repeated adds no evidence, librcd (made for short Russian texts) weighs in, a
// code page that reads no letter at all is out, and Windows-1251 wins unless the others are
// clearly better. Empty when no code page gives plausible Russian.
std::optional<CyrillicCodePage> GuessCyrillicCodePage(std::string_view sample,
                                                      std::optional<CyrillicCodePage> detected);

// So few bytes above 0x7F that letter pairs and detectors have nothing to go on: an open choice,
// which Windows-1251 takes where it reads them as plain Russian words.
inline constexpr std::size_t kTinySampleHighBytes = 4;

// Whether every word of the sample reads in `page` as Russian letters alone (no Latin letter, no
// letter Russian lacks), in small letters, capitalised or in capitals throughout ("ЖЖ", "Ёж").
bool ReadsAsPlainRussianWords(std::string_view sample, CyrillicCodePage page);

// Whether the bytes above 0x7F of a short sample read in Windows-1251 as Cyrillic words or
// common punctuation beside any Latin ones ("ok да", "abаб"), not as accented letters inside
// Latin words ("café", "naïve", "Grüße"): a single such byte touching a Latin letter, or a run
// of them with Latin letters on both sides, is an accent.
bool ReadsAsCyrillicBesideLatin(std::string_view sample);
