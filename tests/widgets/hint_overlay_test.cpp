#include "qt/hint_overlay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "app/tform1.h"
#include "fakes/layouts.h"
#include "fakes/temp_dir.h"
#include "keyboard/typing_hint.h"
#include "qt/main_window.h"

namespace {

const QRect kMemo1(24, 8, 681, 145);

double Luminance(const QColor& c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every hint, over the longest lesson and over a full page of a file: it lies in a strip of its
// own, off the text area and every other control, with an opaque background of its own and
// readable text; the text area looks the same with it as without it.
TEST(HintOverlay, AHintCoversNoTextAndStandsOnItsOwnBackground) {
    TempDir dir;
    WriteFile(dir / "tappalundo.ini",
              "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Olga.\n[Olga.]\nLesson=49\n");
    std::string page;
    for (int line = 0; line < 40; ++line) {
        page += std::string(50, 'a' + line % 26) + " " + std::string(20, 'W') + "\n";
    }
    WriteFile(dir / "page.txt", page);

    MainWindow window(dir / "tappalundo.ini");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* client = window.client();
    HintOverlay* hint = window.hints();
    const TypingHint kinds[] = {SwitchTo(RuLayout()), SwitchTo(UsLayout()), TypingHint::kCapsLockOn,
                                TypingHint::kSignInOrOpenFile};
    for (const char* text : {"the longest lesson", "a full page of a file"}) {
        if (std::string(text) == "a full page of a file") {
            window.form().OpenTextFile(dir / "page.txt");
        }
        for (const TypingHint& kind : kinds) {
            SCOPED_TRACE(std::string(text) + ": " + std::string(HintText(kind)));
            hint->HideHint();
            const QImage without = client->grab().toImage();
            hint->ShowHint(kind);
            ASSERT_TRUE(hint->isVisible());
            const QImage with = client->grab().toImage();

            const QRect place = hint->geometry();
            EXPECT_TRUE(client->rect().contains(place));
            EXPECT_FALSE(place.intersects(kMemo1)) << "over the text area";
            for (QObject* child : client->children()) {
                auto* control = qobject_cast<QWidget*>(child);
                if (control == nullptr || control == hint || !control->isVisible() ||
                    control->objectName() == "Memo2") {  // the frame round the text area
                    continue;
                }
                EXPECT_FALSE(place.intersects(control->geometry()))
                    << "over " << control->objectName().toStdString() << " "
                    << control->metaObject()->className();
            }
            EXPECT_TRUE(with.copy(kMemo1) == without.copy(kMemo1)) << "the text area changed";

            // The whole text shows, dark on light or light on dark.
            EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()),
                      hint->contentsRect().width());
            EXPECT_LE(hint->fontMetrics().height(), hint->contentsRect().height());
            const QColor background = hint->palette().color(QPalette::Window);
            const QColor ink = hint->palette().color(QPalette::WindowText);
            EXPECT_EQ(background.alpha(), 255);
            EXPECT_GE(Contrast(background, ink), 7.0);
            // A line of the ink frames it, and its background is painted whatever lies
            // beneath: the pixels between the frame and the text.
            for (const QPoint corner :
                 {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
                EXPECT_EQ(with.pixelColor(corner).name(), ink.name())
                    << "at " << corner.x() << "," << corner.y();
            }
            for (const QPoint inside :
                 {place.topLeft() + QPoint(2, 2), place.bottomLeft() + QPoint(2, -2),
                  place.topRight() + QPoint(-2, place.height() / 2)}) {
                EXPECT_EQ(with.pixelColor(inside).name(), background.name())
                    << "at " << inside.x() << "," << inside.y();
            }
        }
    }
}

}  // namespace
