// Prints a course lesson's text in UTF-8, for the end-to-end tests to type.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lessons/lesson_texts.h"

int main(int argc, char** argv) {
    const int lesson = argc > 1 ? std::atoi(argv[1]) : 0;
    const std::string text(LessonTextUtf8(lesson));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.empty() ? 1 : 0;
}
