/*
 * Writes a paragraph that sets a learner's speed and errors beside the published figures. It grows
 * in order: the learner's own line if a speed is known, the figures themselves, then the target
 * and whether it is met. Verdicts compare the exact values while the text shows rounded ones, so
 * the two can differ at a boundary.
 */
#include "practice/standing.h"

#include <cmath>

#include "text/ui_text.h"

namespace {

std::string Whole(double value) { return std::to_string(std::lround(value)); }

std::string OneDecimal(double value) {
    // Rounding to whole tenths first lets the carry reach the integer part: 9.96 gives 100 tenths
    // and so "10,0".
    const long tenths = std::lround(value * 10);
    return Arg(Arg(Tr("Standing", "%1,%2"), std::to_string(tenths / 10)),
               std::to_string(tenths % 10));
}

std::string SpeedVerdict(double wpm) {
    using P = PublishedTypists;
    // The bands are below 30, from 30 to under 52, from 52 to 60 inclusive, and above 60. A speed
    // of 149 characters is 29.8 words, shown as 30 yet ranked below it.
    if (wpm < P::kMostFromWpm) return Tr("Standing", "медленнее большинства");
    if (wpm < P::kMeanWpm) return Tr("Standing", "как у большинства, ниже среднего");
    if (wpm <= P::kMostToWpm) return Tr("Standing", "как у большинства, выше среднего");
    return Tr("Standing", "быстрее большинства");
}

}  // namespace

std::string StandingText(std::optional<double> speedCpm, std::optional<double> errorPercent,
                         std::optional<StandingTarget> target) {
    using P = PublishedTypists;
    std::string text;
    if (speedCpm) {
        const double wpm = *speedCpm / kCharactersPerWord;
        text = Arg(Arg(Arg(Tr("Standing", "Вы: %1 знаков в минуту (около %2 слов) — %3"),
                           Whole(*speedCpm)),
                       Whole(wpm)),
                   SpeedVerdict(wpm));
        // Errors are told only along with a speed. Exactly 1.2 counts as not less.
        if (errorPercent) {
            text += Arg(Arg(*errorPercent < P::kErrorPercent
                                ? Tr("Standing", "; ошибок %1 % — меньше, чем %2 %")
                                : Tr("Standing", "; ошибок %1 % — не меньше, чем %2 %"),
                            OneDecimal(*errorPercent)),
                        OneDecimal(P::kErrorPercent));
        }
        text += ". ";
    }
    text +=
        Arg(Arg(Arg(Arg(Arg(Tr("Standing",
                               "Взрослые в среднем набирают около %1 слов в минуту (около %2 "
                               "знаков), большинство — от %3 до %4 слов; у трёх из пяти ошибок "
                               "меньше %5 %. Это английский текст, который переписывали 168 000 "
                               "добровольцев, сами пришедших на сайт с тестом (136 миллионов "
                               "нажатий; Dhakal и др., CHI 2018); слово — пять знаков, ошибки — "
                               "знаки, оставленные неверными."),
                            Whole(P::kMeanWpm)),
                        Whole(P::kMeanCpm)),
                    Whole(P::kMostFromWpm)),
                Whole(P::kMostToWpm)),
            OneDecimal(P::kErrorPercent));
    if (!target) return text;
    text += Arg(Arg(Tr("Standing",
                       " Это взрослые; для ребёнка мерило — цель, которую ставит учитель: сейчас "
                       "не меньше %1 знаков в минуту и не больше %2 % ошибок."),
                    std::to_string(target->speedCpm)),
                std::to_string(target->errorPercent));
    if (speedCpm) {
        // Both bounds are included, and an unknown error share does not count against the learner:
        // 100 characters with 5 % meets a target of 100 and 5.
        const bool met = *speedCpm >= target->speedCpm &&
                         (!errorPercent || *errorPercent <= target->errorPercent);
        text += met ? Tr("Standing", " Вы её достигаете.")
                    : Tr("Standing", " Вы до неё пока не дотягиваете.");
    }
    return text;
}
