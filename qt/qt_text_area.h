#pragma once

#include <functional>
#include <string>

#include "app/platform.h"
#include "qt/text_view.h"

// Memo1 as the logic sees it: the text view, its bytes one per position.
class QtTextArea : public ITextArea {
  public:
    explicit QtTextArea(TextView* view) : view_(view) {}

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
    void SetCaret(int position) override { caret_ = position; }
    Caret CaretPos(int position) const override;
    void ScrollLineDown() override;

    TextView* widget() const { return view_; }
    // Called whenever a new text is put in.
    void SetOnNewText(std::function<void()> handler) { onNewText_ = std::move(handler); }
    int caret() const { return caret_; }

  private:
    TextView* view_;
    int caret_ = 0;
    std::function<void()> onNewText_;  // not drawn: the current style shows where typing goes on
};
