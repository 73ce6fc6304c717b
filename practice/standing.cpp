#include "practice/standing.h"

#include <cmath>

namespace {

std::string Whole(double value) { return std::to_string(std::lround(value)); }

std::string OneDecimal(double value) {
    const long tenths = std::lround(value * 10);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

std::string SpeedVerdict(double wpm) {
    using P = PublishedTypists;
    if (wpm < P::kMostFromWpm) return "медленнее большинства";
    if (wpm < P::kMeanWpm) return "как у большинства, ниже среднего";
    if (wpm <= P::kMostToWpm) return "как у большинства, выше среднего";
    return "быстрее большинства";
}

}  // namespace

std::string StandingText(std::optional<double> speedCpm, std::optional<double> errorPercent) {
    using P = PublishedTypists;
    std::string text;
    if (speedCpm) {
        const double wpm = *speedCpm / kCharactersPerWord;
        text = std::string("Вы: ") + Whole(*speedCpm) + " знаков в минуту (около " + Whole(wpm) +
               " слов) — " + SpeedVerdict(wpm);
        if (errorPercent) {
            text += std::string("; ошибок ") + OneDecimal(*errorPercent) + " % — " +
                    (*errorPercent < P::kErrorPercent ? "меньше" : "не меньше") + ", чем " +
                    OneDecimal(P::kErrorPercent) + " %";
        }
        text += ". ";
    }
    return text + "Взрослые в среднем набирают около " + Whole(P::kMeanWpm) +
           " слов в минуту (около " + Whole(P::kMeanCpm) + " знаков), большинство — от " +
           Whole(P::kMostFromWpm) + " до " + Whole(P::kMostToWpm) +
           " слов; у трёх из пяти ошибок меньше " + OneDecimal(P::kErrorPercent) +
           " %. Это английский текст, который переписывали 168 000 добровольцев, сами пришедших "
           "на сайт с тестом (136 миллионов нажатий; Dhakal и др., CHI 2018); слово — пять "
           "знаков, ошибки — знаки, оставленные неверными.";
}
