#pragma once

#include <QString>
#include <QWidget>

// What a screen reader is told, through Qt's accessibility (AT-SPI on Linux).

// Installs the interfaces of the program's own widgets (the text area, the announcer); once,
// before any of them is asked for.
void InstallAccessibility();

// Tells a screen reader that the text area has the focus (the window became active).
void TellFocus(QWidget* textView);

// Says a short message: an invisible notification whose text changes and which shows anew each
// time; a screen reader (Orca) reads it out as it appears.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent);
    void Announce(const QString& message);
    const QString& Message() const { return message_; }

  private:
    QString message_;
};

// The name a screen reader gives a character to type: "пробел", "Enter" or the character.
QString SpokenChar(QChar c);
