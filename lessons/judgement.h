#pragma once

// A lesson typed to its end passes when it reaches the required speed and stays within the
// allowed error share: at exactly either limit nothing the messages say would be true.
struct Judgement {
    bool passed = false;
    bool tooSlow = false;  // failed on speed (whatever the errors), else on errors
};

Judgement JudgeLesson(double speed, double errorPercent, int minSpeed, int maxErrorPercent);
