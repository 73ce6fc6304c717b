#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenuBar;
class QWidget;

// Commands reached from the keyboard. None of their keys is a character a text can hold, so
// a key event that names one is the command's alone and never a keystroke of a run.
enum class KeyCommand {
    kNone,
    kOpenFile,        // Ctrl+O
    kSignIn,          // Ctrl+U
    kStop,            // Ctrl+S
    kAbout,           // F1
    kExit,            // Ctrl+Q
    kMenu,            // F10
    kStatistics,      // F2
    kDrill,           // F3
    kNextCourse,      // F4
    kAdaptiveLesson,  // F5
    kZoomIn,          // Ctrl+= (Ctrl++, keypad +)
    kZoomOut,         // Ctrl+- (keypad -)
    kZoomReset,       // Ctrl+0 (keypad 0)
    kSpeedUp,         // Ctrl+Up: the required speed's bar a step right
    kSpeedDown,       // Ctrl+Down
    kErrorsUp,        // Ctrl+Right: the allowed errors' bar a step right
    kErrorsDown,      // Ctrl+Left
    kHighContrast,    // F6: the keyboard's high-contrast colours on or off
    kClass,           // F7: the teacher's "Класс" window
    kNumberPractice,  // F8: the number row and the signs
    kMixedText,       // F9: Russian and English words in one text
};

// Whether a command moves a setting's scroll bar; such a command repeats while its key is held,
// as the bar's own arrow keys do.
bool MovesScrollBar(KeyCommand command);

// The command a key event names; Ctrl+letter by the physical key, the same in every layout.
KeyCommand KeyCommandOf(const QKeyEvent& event);

// A menu item names its command's key for a screen reader to say after the item's name (Qt's
// accessibility gives an action's shortcut as its item's key). The caption does not show it,
// and Qt's shortcuts never take the key: the window claims every command key's shortcut
// override, so the key reaches the window's key handling as before.
void NameItsKey(QAction* action, const QKeySequence& key);

// The menu bar worked from the keyboard: F10 marks its first item, Left and Right move the
// mark, Enter or Space runs the marked item, Escape or F10 leaves. While the mark shows, every
// key is the menu's. The bar's items also show their tooltips, which name their keys.
class MenuKeyboard : public QObject {
    Q_OBJECT
  public:
    MenuKeyboard(QMenuBar* bar, QList<QAction*> items);

    bool Active() const { return active_ != nullptr; }
    // Takes a key event while the mark shows or when it is F10; false if it is not the menu's.
    bool Handle(const QKeyEvent& event);
    void Enter();
    void Leave();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Mark(QAction* action);
    void Step(int direction);

    QMenuBar* bar_;
    QList<QAction*> items_;
    QAction* active_ = nullptr;
    QPointer<QWidget> focusBefore_;
};
