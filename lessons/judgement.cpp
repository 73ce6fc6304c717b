/*
 * Judges a finished run against both limits, speed taking precedence over errors.
 */
#include "lessons/judgement.h"

Judgement JudgeLesson(double speed, double errorPercent, int minSpeed, int maxErrorPercent) {
    Judgement j;
    j.passed = speed >= minSpeed && errorPercent <= maxErrorPercent;
    j.tooSlow = !j.passed && speed < minSpeed;
    return j;
}
