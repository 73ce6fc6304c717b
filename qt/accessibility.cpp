/*
 * Describes the program's own widgets to Qt's accessibility layer and passes short messages to a
 * screen reader. Factory wraps a widget in the matching interface class, which holds no state of
 * its own and reads the widget at each query. Messages take another path: the Announce methods
 * gather them through Post into message_, and a single queued Show then delivers the result by
 * direct speech or as a notification. AnnouncerAccessible links the two, since the reader gets the
 * message by asking for the announcer's name. InstallAccessibility has to run before Qt first asks
 * for one of these interfaces.
 */
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <tuple>
#include <utility>

#include "keyboard/spoken.h"
#include "qt/error_indicator.h"
#include "qt/text_view.h"
#include "qt/translations.h"

namespace {

// The text to type, read-only, with the caret at the character to type next.
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TextViewAccessible(TextView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    // Qt learns of the text interface only through this cast. The static_cast is needed because
    // the text interface is a second base class, whose address within the object can differ from
    // `this`.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        // The keys go to the text, whichever widget has the keyboard: for a screen reader it
        // has the focus while its window is active.
        s.focusable = true;
        // Follows the window and not the widget's own focus, which may lie elsewhere while the
        // learner types.
        s.focused = widget()->isActiveWindow();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return Qtr("Accessibility", "Текст для набора");
        }
        if (t == QAccessible::Value) {
            return view()->unicodeText();
        }
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface: no selection; the caret is where the learner types.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // A negative caret is reported as 0, so the reader is given a valid offset.
    int cursorPosition() const override { return std::max(0, view()->caret()); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        // Qt gives a half-open range, the view takes a start and a length: 3 to 7 asks for 4
        // characters from 3.
        return view()->unicodeText(start, end - start);
    }
    // Qt's default word and sentence search reads text(0, characterCount()), so this count has to
    // agree with the offsets that text() takes.
    int characterCount() const override { return static_cast<int>(view()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect cell = view()->cellRect(offset);
        // The cell is in the view's coordinates, while Qt expects a place on the screen; only the
        // corner needs mapping, the size stays.
        return QRect(view()->mapToGlobal(cell.topLeft()), cell.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Lines as shown on the screen, wrapped; words and the rest as Qt finds them in the text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        }
        return Line(view()->linePos(offset).line, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        }
        // On the first line this asks for line -1, which Line answers with an empty text.
        return Line(view()->linePos(offset).line - 1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        }
        // After the last line the number equals displayedLines(), again out of range for Line.
        return Line(view()->linePos(offset).line + 1, start, end);
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        // No formatting is reported, and the range covers just the one character asked about.
        return {};
    }

  private:
    TextView* view() const { return static_cast<TextView*>(widget()); }
    // Turns a displayed line into its text and its span in the whole text. With 5 lines shown, 0
    // to 4 are valid; -1 or 5 gives an empty string and -1 for both ends, so callers need not
    // check first.
    QString Line(int line, int* start, int* end) const {
        if (line < 0 || line >= view()->displayedLines()) {
            *start = *end = -1;
            return {};
        }
        std::tie(*start, *end) = view()->lineSpan(line);
        return text(*start, *end);
    }
};

// Name and description both give the current message, so after a NameChanged event the reader
// finds the new text whichever it asks for.
class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description) {
            return static_cast<Announcer*>(widget())->Message();
        }
        return QAccessibleWidget::text(t);
    }
};

// The twenty dots: how many are filled, and what that means.
class ErrorIndicatorAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit ErrorIndicatorAccessible(ErrorDotsStandIn* dots)
        : QAccessibleWidget(dots, QAccessible::Indicator) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return Qtr("Accessibility", "ошибки");
        }
        if (t == QAccessible::Value || t == QAccessible::Description) {
            return QString::fromStdString(SpokenErrorDots(dots()->Level(), kDots));
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return dots()->Level(); }
    // The dots only report a level, so a request to set one is ignored.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return kDots; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    // Serves both as the maximum value and as the total in the spoken text, so the two cannot
    // disagree.
    static constexpr int kDots = 20;
    ErrorDotsStandIn* dots() const { return static_cast<ErrorDotsStandIn*>(widget()); }
};

// Goes by the object's type and not by the class name Qt passes: Announcer has no Q_OBJECT, so its
// meta-object calls it a QWidget. A null result lets Qt look for another interface. Qt takes over
// the object returned.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* dots = dynamic_cast<ErrorDotsStandIn*>(object)) {
        return new ErrorIndicatorAccessible(dots);
    }
    if (auto* view = dynamic_cast<TextView*>(object)) {
        return new TextViewAccessible(view);
    }
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new AnnouncerAccessible(announcer);
    }
    return nullptr;
}

}  // namespace

void TellFocus(QWidget* textView) {
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(textView, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void InstallAccessibility() {
    // The initialiser of a local static runs on the first call alone, so further calls install
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    static_cast<void>(installed);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("Announcer");
    setFixedSize(0, 0);  // nothing to see
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::Announce(const QString& message) { Post(message, false); }

void Announcer::AnnounceInPassing(const QString& message) { Post(message, true); }

void Announcer::AnnounceWhole(const QString& message) {
    Post(message, false);
    // Copying pending_ instead of setting true keeps an empty message, with nothing waiting, from
    // marking a later one as whole. The mark covers the entire joined message.
    whole_ = pending_;
}

// Merges the messages of one event loop pass. Say "a" comes in passing, then "b" and "c" plainly,
// then "d" in passing: "b" replaces "a", "c" is joined to give "b, c", and "d" is dropped.
void Announcer::Post(const QString& message, bool passing) {
    if (message.isEmpty()) {
        return;
    }
    if (!pending_ || passing_) {
        message_ = message;
        passing_ = passing;
        // A replaced message uses the call already queued, so each batch is shown once.
        if (!pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(this, &Announcer::Show, Qt::QueuedConnection);
        }
        return;
    }
    if (!passing) {
        message_ += QStringLiteral(", ") + message;
    }
}

void Announcer::Show() {
    // Both flags are cleared before the early return, or without a screen reader pending_ would
    // stay set and no later Show would be queued. message_ is kept, as the reader may ask for it
    // afterwards.
    pending_ = false;
    const bool whole = std::exchange(whole_, false);
    if (!QAccessible::isActive()) {
        return;
    }
    // Say is tried only for a whole message; if it returns false, the message still goes out as a
    // notification below.
    if (whole && speech_.Say(message_)) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        return;
    }
    // Shown anew with its new text: Orca speaks a notification as it appears.
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Widening to char32_t picks the overload that returns a std::string, so this does not call
// itself. A QChar is a single UTF-16 unit, which is enough for Cyrillic and Latin letters.
QString SpokenChar(QChar c) { return QString::fromStdString(SpokenChar(char32_t{c.unicode()})); }
