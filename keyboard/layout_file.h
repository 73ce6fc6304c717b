#pragma once

#include <string>
#include <string_view>

#include "keyboard/layout.h"

struct ReadLayout {
    LayoutData layout;
    std::string error;  // empty when the file is sound; else what is wrong and on which line
};

// Reads a layout file. An error names the first fault: a header line missing, a key unknown,
// given twice or left out, a character Windows-1251 lacks, a word the format does not know.
ReadLayout ReadLayoutFile(std::string_view file);
