#include "qt/qt_text_area.h"

#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "lessons/cp1251.h"

namespace {

// How a byte of the text is shown. Carriage returns break paragraphs; other control
// characters are shown as their visible pictures so that each keeps exactly one position.
QChar DisplayChar(unsigned char b) {
    if (b == '\r') {
        return QChar::ParagraphSeparator;
    }
    if (b < 0x20 && b != '\t') {
        return QChar(static_cast<char16_t>(0x2400 + b));
    }
    return QChar(static_cast<char16_t>(Cp1251ToUnicode(b)));
}

QString DisplayText(std::string_view bytes) {
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out[static_cast<qsizetype>(i)] = DisplayChar(static_cast<unsigned char>(bytes[i]));
    }
    return out;
}

}  // namespace

QtTextArea::QtTextArea(QPlainTextEdit* edit) : edit_(edit) {
    edit_->document()->setUndoRedoEnabled(false);  // styles change at every keystroke
    current_.setFontWeight(QFont::Bold);
    current_.setFontUnderline(true);
    current_.setFontPointSize(14);
    typed_.setFontWeight(QFont::Normal);
    typed_.setFontUnderline(false);
    typed_.setFontPointSize(12);
}

void QtTextArea::Clear() {
    bytes_.clear();
    edit_->clear();
}

void QtTextArea::SetFontSize(int points) {
    QFont font = edit_->document()->defaultFont();
    font.setPointSize(points);
    edit_->document()->setDefaultFont(font);
}

void QtTextArea::InsertFirstLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\n') {
            c = '\r';
        }
    }
    if (!bytes_.empty()) {
        line += '\r';
        line += bytes_;
    }
    SetText(line);
}

void QtTextArea::SetText(std::string_view text) {
    bytes_.assign(text);
    edit_->setPlainText(DisplayText(bytes_));
}

unsigned char QtTextArea::CharAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= bytes_.size()) {
        return 0;
    }
    return static_cast<unsigned char>(bytes_[static_cast<std::size_t>(position)]);
}

int QtTextArea::TextLength() const { return static_cast<int>(bytes_.size()); }

int QtTextArea::LineCount() const { return bytes_.empty() ? 0 : edit_->document()->blockCount(); }

void QtTextArea::ApplyFormat(int position, const QTextCharFormat& format) {
    if (position < 0 || position >= TextLength()) {
        return;
    }
    QTextCursor cursor(edit_->document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

void QtTextArea::SetCurrentStyle(int position) {
    ApplyFormat(position, current_);
    SetCaret(position);
    edit_->ensureCursorVisible();
}

void QtTextArea::SetTypedStyle(int position) { ApplyFormat(position, typed_); }

void QtTextArea::ReplaceChar(int position, unsigned char c) {
    if (position < 0 || position >= TextLength() || CharAt(position) == '\r' || c == '\r') {
        return;  // line breaks stay where they are
    }
    QTextCursor cursor(edit_->document());
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();  // of the character being replaced
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    cursor.insertText(QString(DisplayChar(c)), format);
    bytes_[static_cast<std::size_t>(position)] = static_cast<char>(c);
}

void QtTextArea::SetCaret(int position) {
    QTextCursor cursor(edit_->document());
    cursor.setPosition(std::clamp(position, 0, TextLength()));
    edit_->setTextCursor(cursor);
}

ITextArea::Caret QtTextArea::CaretPos(int position) const {
    QTextDocument* doc = edit_->document();
    position = std::clamp(position, 0, TextLength());
    const QTextBlock block = doc->findBlock(position);
    if (!block.isValid()) {
        return {0, 0};
    }
    if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout())) {
        layout->ensureBlockLayout(block);
    }
    const int inBlock = position - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    if (!line.isValid()) {
        return {inBlock, block.firstLineNumber()};
    }
    return {inBlock - line.textStart(), block.firstLineNumber() + line.lineNumber()};
}

void QtTextArea::ScrollLineDown() {
    edit_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}
