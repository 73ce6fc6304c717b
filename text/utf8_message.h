#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Messages for the user, all in UTF-8 whatever the locale.

// Raised where an operation cannot go on, with what to tell the user (UTF-8): the window shows
// it and the program goes on. The one exception whose text reaches the user.
class UserMessage : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The system's text for an errno value. The C library writes it in the locale's character set
// (after the program's setlocale), which is converted here.
std::string SystemErrorUtf8(int errorNumber);

// A file name as the user should read it. Names are taken as UTF-8; bytes that are not UTF-8
// show as U+FFFD.
std::string FileNameUtf8(std::string_view path);
