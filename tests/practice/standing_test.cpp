// Where the learner stands beside published figures for adult typists.
#include "practice/standing.h"

#include <gtest/gtest.h>

namespace {

// Pins the exact wording of StandingText, which is put together from up to three parts. The
// learner's own figures come first and vanish when there are none, the fixed sentence on adults
// follows, and a StandingTarget adds the teacher's target with a verdict.
TEST(Standing, TheLearnersSpeedAndErrorsBesideAdultTypists) {
    const std::string figures =
        "Взрослые в среднем набирают около 52 слов в минуту (около 260 знаков), большинство — от "
        "30 до 60 слов; у трёх из пяти ошибок меньше 1,2 %. Это английский текст, который "
        "переписывали 168 000 добровольцев, сами пришедших на сайт с тестом (136 миллионов "
        "нажатий; Dhakal и др., CHI 2018); слово — пять знаков, ошибки — знаки, оставленные "
        "неверными.";
    struct Case {
        std::optional<double> cpm;
        std::optional<double> errors;
        const char* you;
    };
    // A word is five characters, so the adults' 30, 52 and 60 words are 150, 260 and 300
    // characters a minute; 200 and 280 fall either side of the average. An error share of 3.25
    // must read 3,3, where printf's usual rounding of an exact half to even would give 3.2.
    // Exactly 1.2 is not less than 1.2.
    const Case cases[] = {
        {std::nullopt, std::nullopt, ""},
        {100, 3.25,
         "Вы: 100 знаков в минуту (около 20 слов) — медленнее большинства; ошибок "
         "3,3 % — не меньше, чем 1,2 %. "},
        {200, 1.0,
         "Вы: 200 знаков в минуту (около 40 слов) — как у большинства, ниже среднего; "
         "ошибок 1,0 % — меньше, чем 1,2 %. "},
        {280, 1.2,
         "Вы: 280 знаков в минуту (около 56 слов) — как у большинства, выше среднего; "
         "ошибок 1,2 % — не меньше, чем 1,2 %. "},
        {400, std::nullopt, "Вы: 400 знаков в минуту (около 80 слов) — быстрее большинства. "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StandingText(c.cpm, c.errors), c.you + figures) << c.you;
    }
}

// The figures are of adults; a child is measured by the target the teacher set, met only when
// both the speed and the error share are within it.
TEST(Standing, AChildIsMeasuredByTheTeachersTarget) {
    const std::string target =
        " Это взрослые; для ребёнка мерило — цель, которую ставит учитель: сейчас не меньше 120 "
        "знаков в минуту и не больше 3 % ошибок.";
    struct Case {
        std::optional<double> cpm;
        std::optional<double> errors;
        const char* verdict;
    };
    // Both limits are inclusive: 120 and 3.0 still meet the target, 119.9 or 3.01 alone fails it.
    // An unknown error share does not count against the learner, and with no figures there is no
    // verdict.
    const Case cases[] = {
        {std::nullopt, std::nullopt, ""},
        {120, 3.0, " Вы её достигаете."},
        {150, std::nullopt, " Вы её достигаете."},
        {119.9, 0.0, " Вы до неё пока не дотягиваете."},
        {300, 3.01, " Вы до неё пока не дотягиваете."},
    };
    for (const Case& c : cases) {
        const std::string text = StandingText(c.cpm, c.errors, StandingTarget{120, 3});
        // The same call without a target gives the expected beginning, so adding a target may only
        // append.
        const std::string adults = StandingText(c.cpm, c.errors);
        EXPECT_EQ(text, adults + target + c.verdict) << text;
    }
}

}  // namespace
