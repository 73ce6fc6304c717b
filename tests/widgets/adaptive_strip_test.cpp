// The adaptive strip: green only for a letter at the target, and what the next letter waits for.
#include "qt/adaptive_strip.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

namespace {

// 120 cpm, 3 % errors allowed; a letter's last 30 typings, `misses` wrong, each hit after `ms`.
const AdaptiveTarget kTarget{120, 3};
LetterProgress Letter(char ch, std::uint64_t misses, std::uint64_t ms) {
    const std::uint64_t hits = 30 - misses;
    return JudgeLetter(static_cast<unsigned char>(ch), {hits, misses, ms * hits, hits}, kTarget);
}

AdaptiveState StateOf(std::vector<LetterProgress> letters) {
    AdaptiveState state;
    state.order = "abcdefgh";
    state.unlocked = static_cast<int>(letters.size());
    state.next = 'g';
    state.target = kTarget;
    state.letters = std::move(letters);
    return state;
}

// The pixels of the strip as drawn whose colour is a clear blue.
int BluePixels(AdaptiveStrip& strip) {
    const QImage image = strip.grab().toImage();
    int green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > 120 && c.hsvHue() >= 190 && c.hsvHue() <= 240) ++green;
        }
    }
    return green;
}

// The pixels of the strip that differ from its background.
int Ink(AdaptiveStrip& strip) {
    const QImage image = strip.grab().toImage();
    const QColor background = image.pixelColor(0, 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, y) != background;
    }
    return ink;
}

// Blue at the target, orange holding the next back, grey on the way: apart for eyes short of red
// or green cones too; a letter at the target also bears a tick.
TEST(AdaptiveStripWidget, BlueOnlyAtTheTargetAndTheTipSaysWhatHoldsTheNextBack) {
    const LetterProgress atTarget = Letter('a', 1, 450);    // one miss is forgiven
    const LetterProgress nearlyFast = Letter('b', 0, 540);  // 111 cpm: on its way, holds none
    const LetterProgress twoMisses = Letter('c', 2, 450);   // on its way, holds none
    const LetterProgress missed = Letter('d', 3, 450);      // holds the next back
    const LetterProgress slow = Letter('e', 0, 1500);       // 40 cpm: holds the next back
    struct Case {
        const LetterProgress& letter;
        int hueFrom, hueTo;  // -1: grey
    };
    for (const bool dark : {false, true}) {
        for (const Case& c : {Case{atTarget, 200, 230}, Case{nearlyFast, -1, -1},
                              Case{twoMisses, -1, -1}, Case{missed, 15, 40}, Case{slow, 15, 40}}) {
            const QColor colour = AdaptiveStrip::LetterColour(c.letter, kTarget, dark);
            if (c.hueFrom < 0) {
                EXPECT_LT(colour.hsvSaturation(), 20) << c.letter.ch;
                continue;
            }
            EXPECT_GE(colour.hsvHue(), c.hueFrom) << c.letter.ch;
            EXPECT_LE(colour.hsvHue(), c.hueTo) << c.letter.ch;
        }
    }

    AdaptiveStrip strip(nullptr, QRect(0, 0, 400, 15));
    strip.ShowAdaptive(StateOf({nearlyFast, twoMisses, missed, slow}));
    EXPECT_EQ(BluePixels(strip), 0) << "no letter is at the target";
    const QString waits = QString::fromUtf8(
        "Следующую букву «g» держат: d: 3 ошибки из 30; e: 40 зн/мин при нужных 120.");
    EXPECT_TRUE(strip.toolTip().endsWith(waits)) << strip.toolTip().toStdString();
    EXPECT_TRUE(strip.accessibleDescription().contains(waits));
    EXPECT_TRUE(strip.toolTip().contains(
        QString::fromUtf8("d 133 зн/мин, 90 %, нажатий 30 — держит следующую")));

    strip.ShowAdaptive(StateOf({atTarget, Letter('b', 0, 560)}));
    EXPECT_GT(BluePixels(strip), 0) << "the letter at the target";
    // Whatever the colours seen, the letter at the target bears more ink: its tick.
    const int withTick = Ink(strip);
    LetterProgress notQuite = atTarget;
    notQuite.reached = false;
    strip.ShowAdaptive(StateOf({notQuite, Letter('b', 0, 560)}));
    EXPECT_GT(withTick, Ink(strip) + 10) << "the tick";
    EXPECT_TRUE(strip.toolTip().endsWith(
        QString::fromUtf8("Следующую букву «g» держит скорость: 118 зн/мин при нужных 120.")))
        << strip.toolTip().toStdString();
}

}  // namespace
