#pragma once

#include <string>

// What the text area holds, as the run sees it: nothing to type (empty, or the welcome text),
// lesson n of the course, a text file, a drill on the learner's weak keys, an adaptive
// lesson, or practice the learner chose (the number row, the signs, two languages).
struct LoadedText {
    enum class Kind { kNothing, kLesson, kFile, kDrill, kAdaptive, kPractice };
    enum class Practice { kDigits, kSigns, kMixed };
    Kind kind = Kind::kNothing;
    int lesson = 0;         // a lesson's number in the course
    std::string fileName;   // a file's path, file-system bytes
    std::string drill;      // a drill's or adaptive lesson's text, to be put back after a stop
    std::string drillKeys;  // what a drill works on, as its caption names them
    Practice practice = Practice::kDigits;

    static LoadedText Nothing() { return {}; }
    static LoadedText Lesson(int n) { return {Kind::kLesson, n, {}, {}, {}}; }
    static LoadedText File(std::string path) { return {Kind::kFile, 0, std::move(path), {}, {}}; }
    static LoadedText Drill(std::string text, std::string keys) {
        return {Kind::kDrill, 0, {}, std::move(text), std::move(keys)};
    }
    static LoadedText Adaptive(std::string text, std::string caption) {
        return {Kind::kAdaptive, 0, {}, std::move(text), std::move(caption)};
    }
    static LoadedText PracticeText(Practice practice, std::string text, std::string caption) {
        return {Kind::kPractice, 0, {}, std::move(text), std::move(caption), practice};
    }
    bool IsLesson() const { return kind == Kind::kLesson; }
    bool IsDrill() const { return kind == Kind::kDrill; }
    bool IsAdaptive() const { return kind == Kind::kAdaptive; }
    bool IsPractice() const { return kind == Kind::kPractice; }
};
