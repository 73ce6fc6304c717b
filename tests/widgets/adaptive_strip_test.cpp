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

// The pixels of the strip as drawn whose colour is a clear green.
int GreenPixels(AdaptiveStrip& strip) {
    const QImage image = strip.grab().toImage();
    int green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > 120 && c.hsvHue() >= 90 && c.hsvHue() <= 150) ++green;
        }
    }
    return green;
}

TEST(AdaptiveStripWidget, GreenOnlyAtTheTargetAndTheTipSaysWhatHoldsTheNextBack) {
    const LetterProgress atTarget = Letter('a', 1, 450);    // one miss is forgiven
    const LetterProgress nearlyFast = Letter('b', 0, 540);  // 111 cpm: on its way, holds none
    const LetterProgress twoMisses = Letter('c', 2, 450);   // on its way, holds none
    const LetterProgress missed = Letter('d', 3, 450);      // holds the next back
    const LetterProgress slow = Letter('e', 0, 1500);       // 40 cpm: holds the next back
    struct Case {
        const LetterProgress& letter;
        int hueFrom, hueTo;
    };
    for (const bool dark : {false, true}) {
        for (const Case& c : {Case{atTarget, 120, 120}, Case{nearlyFast, 40, 60},
                              Case{twoMisses, 40, 60}, Case{missed, 0, 30}, Case{slow, 0, 30}}) {
            const int hue = AdaptiveStrip::LetterColour(c.letter, kTarget, dark).hsvHue();
            EXPECT_GE(hue, c.hueFrom) << c.letter.ch;
            EXPECT_LE(hue, c.hueTo) << c.letter.ch;
        }
    }

    AdaptiveStrip strip(nullptr, QRect(0, 0, 400, 15));
    strip.ShowAdaptive(StateOf({nearlyFast, twoMisses, missed, slow}));
    EXPECT_EQ(GreenPixels(strip), 0) << "no letter is at the target";
    const QString waits = QString::fromUtf8(
        "Следующую букву «g» держат: d: 3 ошибки из 30; e: 40 зн/мин при нужных 120.");
    EXPECT_TRUE(strip.toolTip().endsWith(waits)) << strip.toolTip().toStdString();
    EXPECT_TRUE(strip.accessibleDescription().contains(waits));
    EXPECT_TRUE(strip.toolTip().contains(
        QString::fromUtf8("d 133 зн/мин, 90 %, нажатий 30 — держит следующую")));

    strip.ShowAdaptive(StateOf({atTarget, Letter('b', 0, 560)}));
    EXPECT_GT(GreenPixels(strip), 0) << "the letter at the target";
    EXPECT_TRUE(strip.toolTip().endsWith(
        QString::fromUtf8("Следующую букву «g» держит скорость: 118 зн/мин при нужных 120.")))
        << strip.toolTip().toStdString();
}

}  // namespace
