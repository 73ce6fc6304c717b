#pragma once

#include <QString>
#include <QWidget>

#include "qt/direct_speech.h"

// What a screen reader is told, through Qt's accessibility (AT-SPI on Linux).

// Installs the interfaces of the program's own widgets (the text area, the announcer); once,
// before any of them is asked for.
void InstallAccessibility();

// Tells a screen reader that the text area has the focus (the window became active).
void TellFocus(QWidget* textView);

// Says a short message: an invisible notification whose text changes and which shows anew each
// time; a screen reader (Orca) reads it out as it appears. The messages of one event (a key, a
// command) are joined into one, shown once the event is handled: a second notification at once
// would cut the first off.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent);
    void Announce(const QString& message);
    // A message soon out of date (the character to type next): a later one of the same event
    // loop pass replaces it, and it gives way to any other.
    void AnnounceInPassing(const QString& message);
    // A message to be heard whole though the learner types on (a wrong key): said through
    // speech-dispatcher where it runs, as the screen reader cuts its own speech at the next key;
    // then only its text changes for the screen reader, which would say it once more.
    void AnnounceWhole(const QString& message);
    // The message said, or to be said once the current event is handled.
    const QString& Message() const { return message_; }

  private:
    void Post(const QString& message, bool passing);
    void Show();

    QString message_;
    bool pending_ = false;
    bool passing_ = false;  // the message pending is one in passing
    bool whole_ = false;    // the message pending is to be heard whole
    DirectSpeech speech_;
};

// The name a screen reader gives a character to type: "пробел", "Enter", "заглавная эф".
QString SpokenChar(QChar c);
