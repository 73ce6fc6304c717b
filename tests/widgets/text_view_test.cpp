#include "qt/text_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <string>

#include "qt/qt_text_area.h"

namespace {

// A text area of the main window's size, shown.
struct View : ::testing::Test {
    TextView view;
    QtTextArea area{&view};
    View() {
        view.resize(681, 145);
        view.show();
    }
    QImage Shot() {
        QApplication::processEvents();
        QImage image(view.size(), QImage::Format_RGB32);
        view.render(&image);
        return image;
    }
};

TEST_F(View, ParagraphsWrapAtTheLastSpaceThatFits) {
    area.SetText("x");
    const int c = view.columns();
    ASSERT_GT(c, 40) << "DejaVu Sans Mono at 12 points fits about 70 cells";
    const std::string word(static_cast<std::size_t>(c - 5), 'w');
    struct Case {
        std::string text;
        int position;
        int column;
        int line;
    };
    const Case cases[] = {
        // A word that does not fit moves to the next line whole.
        {word + " abcdefghij", c - 4, 0, 1},
        {word + " abcdefghij", c - 5, c - 5, 0},  // the space stays at the end of line 0
        // Spaces at the edge hang beyond it instead of starting the next line.
        {std::string(static_cast<std::size_t>(c), 'x') + "   y", c + 3, 0, 1},
        {std::string(static_cast<std::size_t>(c), 'x') + "   y", c + 1, c + 1, 0},
        // A word longer than a line is cut at the edge.
        {std::string(static_cast<std::size_t>(2 * c + 3), 'x'), 2 * c + 1, 1, 2},
        // A carriage return ends its line and takes a position there.
        {"ab\rcd", 2, 2, 0},
        {"ab\rcd", 3, 0, 1},
        {"ab\r", 3, 0, 1},  // the end of a text ending in a break is on a line of its own
        {"", 0, 0, 0},
    };
    for (const auto& k : cases) {
        area.SetText(k.text);
        const auto at = area.CaretPos(k.position);
        EXPECT_EQ(at.x, k.column) << k.text.size() << " @" << k.position;
        EXPECT_EQ(at.y, k.line) << k.text.size() << " @" << k.position;
    }
    area.SetText("one\rtwo\r\rthree");
    EXPECT_EQ(area.LineCount(), 4);
    area.Clear();
    EXPECT_EQ(area.LineCount(), 0);
}

TEST_F(View, ANewTextCarriesNoHighlight) {
    // The current style on the first character of a paragraph, then the text is replaced the
    // ways the program replaces it: a lesson put up again, a file opened.
    area.SetText("abc def\rghi");
    area.SetCurrentStyle(0);
    area.SetCurrentStyle(8);
    Shot();
    area.Clear();
    area.SetFontSize(12);
    area.InsertFirstLine("new text to type");
    const QImage reloaded = Shot();
    EXPECT_FALSE(view.isCurrent(0));

    TextView fresh;
    fresh.resize(view.size());
    fresh.show();
    QtTextArea freshArea(&fresh);
    freshArea.InsertFirstLine("new text to type");
    QApplication::processEvents();
    QImage expected(fresh.size(), QImage::Format_RGB32);
    fresh.render(&expected);
    EXPECT_EQ(reloaded, expected) << "every character is drawn plain after a load";
}

TEST_F(View, TheCurrentCharacterIsDrawnBoldAndStaysInView) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "line ";
        text += std::to_string(i);
        text += '\r';
    }
    area.SetText(text);
    const QImage plain = Shot();
    area.SetCurrentStyle(1);
    EXPECT_NE(Shot(), plain);
    area.SetTypedStyle(1);
    EXPECT_EQ(Shot(), plain);

    // Far down the text the view scrolls just enough to show the current line.
    const int last = static_cast<int>(text.size()) - 2;
    area.SetCurrentStyle(last);
    const int line = area.CaretPos(last).y;
    EXPECT_EQ(view.firstVisibleLine(), line - view.visibleLines() + 1);
    // Scrolling down stops once the last line is at the bottom.
    area.ScrollLineDown();
    area.ScrollLineDown();
    EXPECT_EQ(view.firstVisibleLine(), view.displayedLines() - view.visibleLines());
}

// Records the area each paint covers.
struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST_F(View, AKeystrokeRepaintsOnlyTheCellsItChanges) {
    std::string text;
    while (text.size() < 200000) {
        text += "lorem ipsum dolor sit amet ";
    }
    area.SetText(text);
    area.SetCurrentStyle(0);
    Shot();
    PaintSpy spy;
    view.installEventFilter(&spy);
    for (int i = 1; i < 60; ++i) {
        area.SetCurrentStyle(i);
        area.SetTypedStyle(i - 1);
        QApplication::processEvents();
    }
    view.removeEventFilter(&spy);
    const QRect box = spy.painted.boundingRect();
    EXPECT_LE(box.height(), 40) << "only the line being typed";
    EXPECT_LT(spy.painted.rectCount(), 200);
}

}  // namespace
