#pragma once

#include <string>

// What the text area holds, as the run sees it: nothing to type (empty, or the welcome text),
// lesson n of the course, or a text file.
struct LoadedText {
    enum class Kind { kNothing, kLesson, kFile };
    Kind kind = Kind::kNothing;
    int lesson = 0;        // a lesson's number in the course
    std::string fileName;  // a file's path, file-system bytes

    static LoadedText Nothing() { return {}; }
    static LoadedText Lesson(int n) { return {Kind::kLesson, n, {}}; }
    static LoadedText File(std::string path) { return {Kind::kFile, 0, std::move(path)}; }
    bool IsLesson() const { return kind == Kind::kLesson; }
};
