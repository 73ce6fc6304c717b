#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text to type, shown in a monospaced font. Every character takes one cell of the same
// width, so lines wrap by arithmetic: a load finds the line starts in one pass over the bytes,
// and a keystroke repaints two cells, whatever the length of the text or of its paragraphs.
// Only the visible lines are ever drawn.
//
// Positions hold Windows-1251 bytes; a carriage return ends a paragraph and takes one position
// at the end of its displayed line. A character may carry the current style: bold, underlined
// and larger, drawn over its cell.
class TextView : public QWidget {
  public:
    explicit TextView(QWidget* parent = nullptr);

    void setText(std::string_view bytes);
    const std::string& text() const { return bytes_; }
    // The point size of the plain characters; the current style is always 14 points.
    void setFontPointSize(int points);
    int fontPointSize() const { return pointSize_; }
    // The window's zoom: both fonts grow by `factor`, and the lines wrap anew.
    void setZoom(double factor);

    // The text as a screen reader reads it: a carriage return is a line feed.
    QString unicodeText() const;
    // Part of it: `count` characters from `from`, fewer at the end. A keystroke asks for a few
    // characters and must not pay for converting a 5 MB text.
    QString unicodeText(qsizetype from, qsizetype count) const;
    // Where the caret stands for a screen reader: the character last given the current style
    // that still has it; -1 for none.
    int caret() const { return caret_; }
    QRect cellRect(int position) const { return CellRect(position); }

    void setCurrent(int position, bool current);
    bool isCurrent(int position) const;
    // Replaces one character; its style stays. Line breaks are never replaced or made.
    void replaceChar(int position, unsigned char c);

    struct LinePos {
        int column;
        int line;  // displayed line, from the top of the text
    };
    LinePos linePos(int position) const;
    int displayedLines() const { return static_cast<int>(lineStarts_.size()); }
    // A displayed line's positions: its first, and the first of the next line (or the end).
    std::pair<int, int> lineSpan(int line) const;
    int paragraphs() const { return paragraphs_; }
    int columns() const { return columns_; }
    int firstVisibleLine() const { return first_; }
    int visibleLines() const;

    void scrollLineDown();
    // Scrolls as little as needed to bring the position's line into view.
    void ensureVisible(int position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Relayout();
    void Measure();
    void ScrollTo(int first);
    QRect CellRect(int position) const;
    QRect CurrentRect(int position) const;
    int LineOf(int position) const;
    int LineEnd(int line) const;
    bool FitsCell(unsigned char c);

    std::string bytes_;
    std::vector<int> lineStarts_;  // the first position of each displayed line
    std::vector<int> current_;     // positions in the current style, sorted (nearly always one)
    int paragraphs_ = 0;
    int pointSize_ = 12;
    double zoom_ = 1.0;
    int caret_ = -1;
    QFont plain_;
    QFont currentFont_;
    bool measured_ = false;  // the font is measured when a text first needs it
    double cellWidth_ = 10;
    int lineHeight_ = 19;
    int ascent_ = 15;
    int columns_ = 1;
    int first_ = 0;
    // Whether a byte's glyph is one cell wide in the plain font (-1: not asked yet). Others,
    // drawn by a fallback font, are placed one by one.
    std::array<std::int8_t, 256> fits_{};
};
