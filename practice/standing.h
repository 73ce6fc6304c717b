#pragma once

#include <optional>
#include <string>

#include "history/run_queries.h"

// Published figures for adult typists, beside which a learner can see where they stand: 136
// million keystrokes of 168,000 volunteers who took an online typing test of their own accord,
// copying English sentences (Dhakal, Feit, Kristensson and Oulasvirta, CHI 2018). Their
// "words" are five characters; their error rate is the share of characters left wrong.
struct PublishedTypists {
    static constexpr double kMeanWpm = 52;
    static constexpr double kMeanCpm = 260;
    static constexpr double kMostFromWpm = 30;
    static constexpr double kMostToWpm = 60;
    static constexpr double kErrorPercent = 1.2;  // three typists in five stayed under it
};

inline constexpr double kCharactersPerWord = 5;

// The speed and error share a lesson asks for, as the teacher (or the learner) set them.
struct StandingTarget {
    int speedCpm = 0;
    int errorPercent = 0;
};

// The learner's speed and error share (characters a minute, percent) beside those figures,
// UTF-8, with what the figures measured; without a speed, the figures alone. The figures are
// of adults: with a `target`, it follows as a child's measure, and whether the learner meets it.
std::string StandingText(std::optional<double> speedCpm, std::optional<double> errorPercent,
                         std::optional<StandingTarget> target = std::nullopt);
