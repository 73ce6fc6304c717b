/*
 * Draws a Windows-1251 text on a grid of equal cells and converts between byte positions,
 * displayed lines and pixels. A new text, width or font goes through Relayout, which rebuilds the
 * ascending table of line starts that the position lookups and paintEvent read; changing one
 * character or its style only repaints a rectangle. Cell sizes are measured when Relayout first
 * meets a non-empty text, so painting stops early while there are no lines. When accessibility is
 * active, text changes are announced after the bytes are in place.
 */
#include "qt/text_view.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "text/cp1251.h"

namespace {

constexpr int kMargin = 2;
constexpr int kCurrentPointSize = 14;

// How a byte is shown. Control characters other than the tab show as their visible pictures,
// so that each keeps its one cell; a tab is a blank cell.
QChar Glyph(unsigned char b) {
    // The carriage return is tested before the other control characters, so a paragraph's end
    // draws as a blank. Byte 0x07, for example, becomes U+2407.
    if (b == '\t' || b == '\r') {
        return QChar(u' ');
    }
    if (b < 0x20) {
        return QChar(static_cast<char16_t>(0x2400 + b));
    }
    return QChar(static_cast<char16_t>(Cp1251ToUnicode(b)));
}

// One byte always gives one QChar, so a screen reader's offsets equal positions in bytes_. Unlike
// Glyph, it passes control characters on as they are.
QChar UnicodeOf(char b) {
    return b == '\r' ? QChar(u'\n')
                     : QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<unsigned char>(b))));
}

// Tells a screen reader that the text changed from `before` at `position`.
void TextChanged(QWidget* view, int position, const QString& before, const QString& after) {
    QAccessibleTextUpdateEvent event(view, position, before, after);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

TextView::TextView(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background for an opaque widget, so paintEvent must fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    plain_ = QFont("DejaVu Sans Mono");
    currentFont_ = plain_;
    currentFont_.setBold(true);
    currentFont_.setUnderline(true);
    setFontPointSize(12);
}

void TextView::setZoom(double factor) {
    // pointSize_ stays unscaled, so zooms replace one another instead of multiplying: 12 points at
    // 1.5 and then at 2 gives 24, not 36.
    zoom_ = factor;
    setFontPointSize(pointSize_);
}

QString TextView::unicodeText() const {
    return unicodeText(0, static_cast<qsizetype>(bytes_.size()));
}

QString TextView::unicodeText(qsizetype from, qsizetype count) const {
    const auto size = static_cast<qsizetype>(bytes_.size());
    from = std::clamp<qsizetype>(from, 0, size);
    // Clamped against what is left after `from`, so `from + count` below can neither overflow nor
    // pass the end.
    count = std::clamp<qsizetype>(count, 0, size - from);
    QString text;
    text.reserve(count);
    for (qsizetype i = from; i < from + count; ++i) {
        text += UnicodeOf(bytes_[static_cast<std::size_t>(i)]);
    }
    return text;
}

void TextView::setText(std::string_view bytes) {
    // The old text must be taken before bytes_ is overwritten; without a screen reader the
    // conversion of the whole text is spared.
    const QString before = QAccessible::isActive() ? unicodeText() : QString();
    bytes_.assign(bytes);
    current_.clear();
    caret_ = -1;
    paragraphs_ =
        bytes_.empty() ? 0 : 1 + static_cast<int>(std::count(bytes_.begin(), bytes_.end(), '\r'));
    // Reset before Relayout, which ends by clamping first_ to the new number of lines.
    first_ = 0;
    Relayout();
    update();
    if (QAccessible::isActive()) {
        TextChanged(this, 0, before, unicodeText());
    }
}

void TextView::setFontPointSize(int points) {
    pointSize_ = points;
    plain_.setPointSizeF(points * zoom_);
    currentFont_.setPointSizeF(kCurrentPointSize * zoom_);
    // Must come before Relayout, which would otherwise wrap by the old cell width.
    measured_ = false;
    Relayout();
    update();
}

// Loading the monospaced font takes a noticeable part of start-up; an empty text area does
// without it.
void TextView::Measure() {
    measured_ = true;
    const QFontMetricsF metrics(plain_);
    // Measured over a long run, so that cells and drawn runs agree however the font rounds.
    cellWidth_ = metrics.horizontalAdvance(QString(64, QChar(u'0'))) / 64.0;
    lineHeight_ = QFontMetrics(plain_).lineSpacing();
    ascent_ = QFontMetrics(plain_).ascent();
    // Whether a glyph fits depends on the font size, so the answers are forgotten and FitsCell
    // asks again.
    fits_.fill(-1);
}

void TextView::resizeEvent(QResizeEvent*) { Relayout(); }

// Finds where every displayed line starts: a paragraph wraps after the last space that fits
// (spaces at the edge hang beyond it), and a word longer than a line is cut at the edge.
void TextView::Relayout() {
    lineStarts_.clear();
    const int n = static_cast<int>(bytes_.size());
    if (n == 0) {
        return;
    }
    if (!measured_) {
        Measure();
    }
    // At least one column, so that the wrapping below moves forward even in a widget narrower than
    // a cell. With a width of 500 and cells of 9.6, 496 / 9.6 gives 51 columns.
    columns_ = std::max(1, static_cast<int>((width() - 2 * kMargin) / cellWidth_));
    const char* b = bytes_.data();
    int p = 0;
    for (;;) {
        const void* cr = std::memchr(b + p, '\r', static_cast<std::size_t>(n - p));
        const int e = cr != nullptr ? static_cast<int>(static_cast<const char*>(cr) - b) : n;
        int s = p;
        lineStarts_.push_back(s);
        // The carriage return at `e` is not counted, so a paragraph of exactly columns_ characters
        // stays on one line. With 10 columns, "hello brave new" has a letter at position 10; the
        // search back finds the space at 5, the next line starts at 6, and the 9 characters left
        // fit.
        while (e - s > columns_) {
            const int limit = s + columns_;  // the first position that does not fit
            int next = limit;
            if (b[limit] == ' ') {
                while (next < e && b[next] == ' ') {
                    ++next;
                }
            } else {
                for (int i = limit - 1; i > s; --i) {
                    if (b[i] == ' ') {
                        next = i + 1;
                        break;
                    }
                }
            }
            // Only spaces were left beyond the edge: they hang there and start no line of their
            // own.
            if (next >= e) {
                break;
            }
            lineStarts_.push_back(next);
            s = next;
        }
        if (e >= n) {
            break;
        }
        p = e + 1;  // a text ending in a line break has an empty last line
    }
    // A wider window or smaller font can leave fewer lines, so the scroll position is clamped
    // again.
    ScrollTo(first_);
}

int TextView::visibleLines() const { return std::max(1, (height() - 2 * kMargin) / lineHeight_); }

int TextView::LineOf(int position) const {
    if (lineStarts_.empty()) {
        return 0;
    }
    const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    return std::max(0, static_cast<int>(it - lineStarts_.begin()) - 1);
}

int TextView::LineEnd(int line) const {
    const auto next = static_cast<std::size_t>(line) + 1;
    return next < lineStarts_.size() ? lineStarts_[next] : static_cast<int>(bytes_.size());
}

std::pair<int, int> TextView::lineSpan(int line) const {
    const int start = lineStarts_.empty() ? 0 : lineStarts_[static_cast<std::size_t>(line)];
    return {start, LineEnd(line)};
}

TextView::LinePos TextView::linePos(int position) const {
    // The end of the text is a valid position here, one past the last character.
    position = std::clamp(position, 0, static_cast<int>(bytes_.size()));
    const int line = LineOf(position);
    const int start = lineStarts_.empty() ? 0 : lineStarts_[static_cast<std::size_t>(line)];
    return {position - start, line};
}

QRect TextView::CellRect(int position) const {
    const LinePos at = linePos(position);
    const int x = kMargin + static_cast<int>(std::floor(at.column * cellWidth_));
    const int y = kMargin + (at.line - first_) * lineHeight_;
    // Rounded outwards, as cells may be a fraction of a pixel wide: column 3 of 9.6 covers 30.8 to
    // 40.4, and the rectangle runs from 30 to 41.
    return QRect(x, y, static_cast<int>(std::ceil(cellWidth_)) + 1, lineHeight_);
}

// The larger bold glyph reaches past its cell on every side.
QRect TextView::CurrentRect(int position) const {
    return CellRect(position).adjusted(-4, -6, 4, 4);
}

bool TextView::FitsCell(unsigned char c) {
    auto& fit = fits_[c];
    // Asked once for each byte value and font size, then remembered, because paintEvent asks for
    // every character it draws.
    if (fit < 0) {
        const QChar glyph = Glyph(c);
        const QFontMetricsF metrics(plain_);
        fit =
            metrics.inFont(glyph) && std::abs(metrics.horizontalAdvance(glyph) - cellWidth_) < 0.01;
    }
    return fit > 0;
}

bool TextView::isCurrent(int position) const {
    return std::binary_search(current_.begin(), current_.end(), position);
}

void TextView::setCurrent(int position, bool current) {
    if (position < 0 || position >= static_cast<int>(bytes_.size())) {
        return;
    }
    // The one search both tells whether the position is present and gives the place to insert at,
    // which keeps current_ sorted for the binary searches.
    const auto it = std::lower_bound(current_.begin(), current_.end(), position);
    const bool was = it != current_.end() && *it == position;
    if (was == current) {
        return;
    }
    if (current) {
        current_.insert(it, position);
        caret_ = position;
    } else {
        current_.erase(it);
        if (caret_ == position) {
            // The caret falls back to the highest position still current, not to the one set
            // before.
            caret_ = current_.empty() ? -1 : current_.back();
        }
    }
    update(CurrentRect(position));
    if (current && QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, position);
        QAccessible::updateAccessibility(&moved);
    }
}

void TextView::replaceChar(int position, unsigned char c) {
    // Keeping carriage returns out on both sides leaves paragraphs_ and the paragraph bounds true
    // without a new layout.
    if (position < 0 || position >= static_cast<int>(bytes_.size()) || c == '\r' ||
        bytes_[static_cast<std::size_t>(position)] == '\r') {
        return;
    }
    const QChar before = UnicodeOf(bytes_[static_cast<std::size_t>(position)]);
    bytes_[static_cast<std::size_t>(position)] = static_cast<char>(c);
    update(isCurrent(position) ? CurrentRect(position) : CellRect(position));
    if (QAccessible::isActive()) {
        TextChanged(this, position, before, UnicodeOf(static_cast<char>(c)));
    }
}

void TextView::ScrollTo(int first) {
    const int lines = displayedLines();
    first = std::clamp(first, 0, std::max(0, lines - visibleLines()));
    if (first != first_) {
        first_ = first;
        update();
    }
}

void TextView::scrollLineDown() { ScrollTo(first_ + 1); }

void TextView::ensureVisible(int position) {
    const int line = LineOf(position);
    if (line < first_) {
        ScrollTo(line);
    } else if (line >= first_ + visibleLines()) {
        ScrollTo(line - visibleLines() + 1);
    }
}

void TextView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    p.fillRect(area, palette().color(QPalette::Base));
    if (lineStarts_.empty()) {
        return;
    }
    p.setPen(palette().color(QPalette::Text));
    const int lines = displayedLines();
    // One line and one column more than exposed on each side, since a current glyph reaches out of
    // its cell into its neighbours'.
    const int top = std::max(first_, first_ + (area.top() - kMargin) / lineHeight_ - 1);
    const int bottom = std::min(lines - 1, first_ + (area.bottom() - kMargin) / lineHeight_ + 1);
    const int colFrom = std::max(0, static_cast<int>((area.left() - kMargin) / cellWidth_) - 1);
    const int colTo = static_cast<int>((area.right() - kMargin) / cellWidth_) + 2;

    // Plain characters first, a run a line; characters of other widths one by one in their
    // cells; the current ones go on top of their neighbours.
    p.setFont(plain_);
    QString run;
    std::vector<int> currentShown;
    std::vector<int> odd;
    for (int line = top; line <= bottom; ++line) {
        const int start = lineStarts_[static_cast<std::size_t>(line)];
        const int end = LineEnd(line);
        const int from = start + colFrom;
        const int to = std::min(end, start + colTo);
        if (from >= to) {
            continue;
        }
        run.resize(to - from);
        for (int i = from; i < to; ++i) {
            const auto c = static_cast<unsigned char>(bytes_[static_cast<std::size_t>(i)]);
            const bool plain = FitsCell(c);
            if (!plain) {
                odd.push_back(i);
            }
            // Current and odd-width characters leave a space in the run, so those after them keep
            // their columns.
            run[i - from] = isCurrent(i) || !plain ? QChar(u' ') : Glyph(c);
        }
        const int y = kMargin + (line - first_) * lineHeight_ + ascent_;
        p.drawText(QPointF(kMargin + colFrom * cellWidth_, y), run);
        const auto lo = std::lower_bound(current_.begin(), current_.end(), from);
        for (auto it = lo; it != current_.end() && *it < to; ++it) {
            currentShown.push_back(*it);
        }
    }
    auto drawCentred = [&](int position) {
        const LinePos at = linePos(position);
        const QChar glyph =
            Glyph(static_cast<unsigned char>(bytes_[static_cast<std::size_t>(position)]));
        // The painter's font at the time of the call is measured, so the font must be set before.
        // A glyph wider than its cell sticks out equally on both sides.
        const double x = kMargin + at.column * cellWidth_ +
                         (cellWidth_ - p.fontMetrics().horizontalAdvance(glyph)) / 2.0;
        const int y = kMargin + (at.line - first_) * lineHeight_ + ascent_;
        p.drawText(QPointF(x, y), QString(glyph));
    };
    // Drawn while the plain font is still set; current ones among them wait for the bold font
    // below.
    for (const int position : odd) {
        if (!isCurrent(position)) {
            drawCentred(position);
        }
    }
    p.setFont(currentFont_);
    for (const int position : currentShown) {
        drawCentred(position);
    }
}
