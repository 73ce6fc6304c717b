#pragma once

#include <QString>

// Messages given to speech-dispatcher by the program itself, beside the screen reader. A
// screen reader stops its speech at every key (Orca does), so a message that must be heard
// whole while the learner types on is sent as an important one: no other client's key cuts it
// off, and their messages wait until it is said. The library is loaded at the first message,
// so a desktop without it pays nothing; without it, or without a speech-dispatcher running
// (none is started), nothing is said and the message is left to the screen reader.
class DirectSpeech {
  public:
    DirectSpeech() = default;
    ~DirectSpeech();
    DirectSpeech(const DirectSpeech&) = delete;
    DirectSpeech& operator=(const DirectSpeech&) = delete;

    // Whether `message` (Russian) was given to speech-dispatcher.
    bool Say(const QString& message);

  private:
    bool Connect();
    void Close();

    void* connection_ = nullptr;
};
