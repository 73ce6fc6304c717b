/*
 * Adapts a text view to the logic's text interface, with positions passed on as byte offsets. The
 * view holds the text, while this class adds a remembered caret and a handler. That handler runs
 * once a new text is in the view, after InsertFirstLine and SetText but not after Clear or
 * ReplaceChar.
 */
#include "qt/qt_text_area.h"

void QtTextArea::Clear() { view_->setText({}); }

void QtTextArea::SetFontSize(int points) { view_->setFontPointSize(points); }

void QtTextArea::InsertFirstLine(std::string_view text) {
    std::string line(text);
    // Lines are parted by '\r': "a\nb" put before "c" gives "a\rb\rc".
    for (char& c : line) {
        if (c == '\n') {
            c = '\r';
        }
    }
    if (!view_->text().empty()) {
        line += '\r';
        line += view_->text();
    }
    view_->setText(line);
    if (onNewText_) onNewText_();
}

void QtTextArea::SetText(std::string_view text) {
    view_->setText(text);
    if (onNewText_) onNewText_();
}

unsigned char QtTextArea::CharAt(int position) const {
    const std::string& text = view_->text();
    if (position < 0 || static_cast<std::size_t>(position) >= text.size()) {
        return 0;
    }
    // Unsigned, so that bytes above 127 do not come out negative.
    return static_cast<unsigned char>(text[static_cast<std::size_t>(position)]);
}

int QtTextArea::TextLength() const { return static_cast<int>(view_->text().size()); }

int QtTextArea::LineCount() const { return view_->paragraphs(); }

void QtTextArea::SetCurrentStyle(int position) {
    view_->setCurrent(position, true);
    // SetTypedStyle, by contrast, neither moves the caret nor scrolls.
    caret_ = position;
    view_->ensureVisible(position);
}

void QtTextArea::SetTypedStyle(int position) { view_->setCurrent(position, false); }

void QtTextArea::ReplaceChar(int position, unsigned char c) { view_->replaceChar(position, c); }

ITextArea::Caret QtTextArea::CaretPos(int position) const {
    const TextView::LinePos at = view_->linePos(position);
    return {at.column, at.line};
}

void QtTextArea::ScrollLineDown() { view_->scrollLineDown(); }
