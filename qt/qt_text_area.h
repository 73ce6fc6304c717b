#pragma once

#include <QPlainTextEdit>
#include <string>

#include "app/platform.h"

// Memo1: a QPlainTextEdit whose formatting cost does not grow with the text after the
// position. Alongside the document it keeps the Windows-1251 bytes, one per position, so
// reading a character costs nothing.
class QtTextArea : public ITextArea {
  public:
    explicit QtTextArea(QPlainTextEdit* edit);

    void Clear() override;
    void SetFontSize(int points) override;
    void InsertFirstLine(std::string_view text) override;
    void SetText(std::string_view text) override;
    unsigned char CharAt(int position) const override;
    int TextLength() const override;
    int LineCount() const override;
    void SetCurrentStyle(int position) override;
    void SetTypedStyle(int position) override;
    void ReplaceChar(int position, unsigned char c) override;
    void SetCaret(int position) override;
    Caret CaretPos(int position) const override;
    void ScrollLineDown() override;

    QPlainTextEdit* widget() const { return edit_; }

  private:
    void ApplyFormat(int position, const QTextCharFormat& format);

    QPlainTextEdit* edit_;
    std::string bytes_;
    QTextCharFormat current_;
    QTextCharFormat typed_;
};
