/*
 * Turns key events into commands and works the menu bar from the keyboard. KeyCommandOf sorts an
 * event by its modifiers first, then by function key or, under Ctrl, by virtual-key code with Qt's
 * key code as the second source. MenuKeyboard keeps its state in active_: while that is null,
 * Handle takes only F10; once Step has marked an item, Handle takes every key event until Leave
 * clears the mark and gives the focus back.
 */
#include "qt/key_commands.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>

#include "keyboard/virtual_keys.h"
#include "qt/key_translation.h"

namespace {

constexpr std::uint16_t kVkAdd = 0x6B;
constexpr std::uint16_t kVkSubtract = 0x6D;
constexpr std::uint16_t kVkNumpad0 = 0x60;

// Letters and digits are compared directly, as their virtual-key codes equal their ASCII codes.
// The physical key goes first because Qt's key code follows the layout: in a Russian one the O key
// may come as a Cyrillic letter, while vk is still 'O'.
KeyCommand ControlCommand(std::uint16_t vk, int key) {
    switch (vk) {
        case 'O':
            return KeyCommand::kOpenFile;
        case 'U':
            return KeyCommand::kSignIn;
        case 'S':
            return KeyCommand::kStop;
        case 'Q':
            return KeyCommand::kExit;
        case vk::kOemPlus:
        case kVkAdd:
            return KeyCommand::kZoomIn;
        case vk::kOemMinus:
        case kVkSubtract:
            return KeyCommand::kZoomOut;
        case '0':
        case kVkNumpad0:
            return KeyCommand::kZoomReset;
        default:
            break;
    }
    // Without a physical key (synthesised events) Qt's key code says it; the arrows are the
    // same keys in every layout.
    switch (key) {
        case Qt::Key_Up:
            return KeyCommand::kSpeedUp;
        case Qt::Key_Down:
            return KeyCommand::kSpeedDown;
        case Qt::Key_Right:
            return KeyCommand::kErrorsUp;
        case Qt::Key_Left:
            return KeyCommand::kErrorsDown;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return KeyCommand::kZoomIn;
        case Qt::Key_Minus:
            return KeyCommand::kZoomOut;
        default:
            return KeyCommand::kNone;
    }
}

}  // namespace

void NameItsKey(QAction* action, const QKeySequence& key) {
    action->setShortcut(key);
    action->setShortcutVisibleInContextMenu(false);
}

bool MovesScrollBar(KeyCommand command) {
    return command == KeyCommand::kSpeedUp || command == KeyCommand::kSpeedDown ||
           command == KeyCommand::kErrorsUp || command == KeyCommand::kErrorsDown;
}

// The event's type is not looked at, so a press, a repeat and a release name the same command;
// Handle relies on this to take the release of F10 as well.
KeyCommand KeyCommandOf(const QKeyEvent& event) {
    // Without the keypad flag, Ctrl with keypad + compares equal to plain Ctrl.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (mods == Qt::NoModifier) {
        switch (key) {
            case Qt::Key_F1:
                return KeyCommand::kAbout;
            case Qt::Key_F2:
                return KeyCommand::kStatistics;
            case Qt::Key_F3:
                return KeyCommand::kDrill;
            case Qt::Key_F4:
                return KeyCommand::kNextCourse;
            case Qt::Key_F5:
                return KeyCommand::kAdaptiveLesson;
            case Qt::Key_F6:
                return KeyCommand::kHighContrast;
            case Qt::Key_F7:
                return KeyCommand::kClass;
            case Qt::Key_F8:
                return KeyCommand::kNumberPractice;
            case Qt::Key_F9:
                return KeyCommand::kMixedText;
            case Qt::Key_F10:
                return KeyCommand::kMenu;
            default:
                return KeyCommand::kNone;
        }
    }
    const std::uint16_t vk = VirtualKeyOf(event);
    if (mods == Qt::ControlModifier) {
        return ControlCommand(vk, key);
    }
    // Ctrl++ is Ctrl+Shift+= on most layouts.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        const KeyCommand command = ControlCommand(vk, key);
        // Zooming in alone passes with Shift held: Ctrl+Shift+O finds kOpenFile and comes out as
        // kNone.
        return command == KeyCommand::kZoomIn ? command : KeyCommand::kNone;
    }
    return KeyCommand::kNone;
}

MenuKeyboard::MenuKeyboard(QMenuBar* bar, QList<QAction*> items)
    : QObject(bar), bar_(bar), items_(std::move(items)) {
    bar_->installEventFilter(this);
}

bool MenuKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QAction* action = bar_->actionAt(help->pos());
        if (action != nullptr && items_.contains(action)) {
            QToolTip::showText(help->globalPos(), action->toolTip(), bar_,
                               bar_->actionGeometry(action));
        } else {
            QToolTip::hideText();
        }
        // Taken whether or not an item was hit, so the bar's own tooltip handling does not run
        // after this.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void MenuKeyboard::Enter() {
    focusBefore_ = QApplication::focusWidget();
    // With no mark set, Step(+1) begins at the first item. If no item is enabled, active_ stays
    // null and the menu does not open.
    active_ = nullptr;
    Step(+1);
}

void MenuKeyboard::Leave() {
    if (active_ == nullptr) {
        return;
    }
    active_ = nullptr;
    bar_->setActiveAction(nullptr);
    // The QPointer turns null if that widget was deleted meanwhile; the bar then only gives up the
    // focus it may hold itself.
    if (focusBefore_) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    } else if (bar_->hasFocus()) {
        bar_->clearFocus();
    }
    bar_->update();
}

void MenuKeyboard::Mark(QAction* action) {
    active_ = action;
    bar_->setActiveAction(action);
    bar_->update();
}

void MenuKeyboard::Step(int direction) {
    const qsizetype n = items_.size();
    // With nothing marked, the start is one place outside the list: -1 going forward, n going
    // backward. Adding n below keeps the remainder from turning negative: with n = 5, a step left
    // from 0 gives (0 - 1 + 5) % 5 = 4. From a marked item the n-th step lands on that item again,
    // so disabled ones are skipped and a sole enabled one stays marked. An empty list never enters
    // the loop, so nothing is divided by zero.
    qsizetype at = active_ != nullptr ? items_.indexOf(active_) : (direction > 0 ? -1 : n);
    for (qsizetype i = 0; i < n; ++i) {
        at = (at + direction + n) % n;
        if (items_[at]->isEnabled()) {
            Mark(items_[at]);
            return;
        }
    }
}

bool MenuKeyboard::Handle(const QKeyEvent& event) {
    const bool press = event.type() == QEvent::KeyPress;
    if (!Active()) {
        if (KeyCommandOf(event) != KeyCommand::kMenu) {
            return false;
        }
        // Repeats and the release are taken without opening, so one press of F10 opens the menu at
        // most once.
        if (press && !event.isAutoRepeat()) {
            Enter();
        }
        return true;
    }
    // Releases do nothing here but are still taken, among them that of the F10 which opened the
    // menu.
    if (!press) {
        return true;
    }
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Backtab:
            Step(-1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Tab:
            Step(+1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            // Copied first because Leave clears active_. The focus is back in its old place before
            // the command runs.
            QAction* chosen = active_;
            Leave();
            // After the key event: the command may open a modal window.
            QMetaObject::invokeMethod(chosen, &QAction::trigger, Qt::QueuedConnection);
            break;
        }
        case Qt::Key_Escape:
        case Qt::Key_F10:
            Leave();
            break;
        default:
            break;
    }
    return true;
}
