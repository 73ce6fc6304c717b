#pragma once

#include "text/utf8_message.h"

// Raised when the history cannot be read or written (the disk is full, another copy holds
// the file too long, the file was damaged while open). what() is a message for the user, in
// Russian, UTF-8.
class HistoryError : public UserMessage {
  public:
    using UserMessage::UserMessage;
};
