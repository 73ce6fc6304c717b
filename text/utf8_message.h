#pragma once

#include <string>
#include <string_view>

// Pieces of messages for the user, all in UTF-8 whatever the locale.

// The system's text for an errno value. The C library writes it in the locale's character set
// (after the program's setlocale), which is converted here.
std::string SystemErrorUtf8(int errorNumber);

// A file name as the user should read it. Names are taken as UTF-8; bytes that are not UTF-8
// show as U+FFFD.
std::string FileNameUtf8(std::string_view path);
