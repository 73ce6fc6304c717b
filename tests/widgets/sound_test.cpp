#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "qt/sound.h"

namespace {

// Zero crossings per second tell a tone's pitch.
double Pitch(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    }
    return crossings / 2.0 / (static_cast<double>(to - from) / QtSound::kSampleRate);
}

TEST(Sound, AWrongKeyAndThePacerSoundDifferent) {
    const auto error = QtSound::Samples(QtSound::Kind::kError);
    const auto question = QtSound::Samples(QtSound::Kind::kQuestion);
    EXPECT_NEAR(error.size() / double{QtSound::kSampleRate}, 0.09, 0.002);
    EXPECT_NEAR(question.size() / double{QtSound::kSampleRate}, 0.27, 0.002);
    EXPECT_NEAR(Pitch(error, 0, error.size()), 880, 20);
    // The question rises: a lower note, then a higher one.
    const std::size_t half = question.size() * 110 / 270;
    EXPECT_NEAR(Pitch(question, 0, half), 587, 20);
    EXPECT_NEAR(Pitch(question, half, question.size()), 880, 20);
    // Soft edges, and loud enough to hear.
    EXPECT_LT(std::abs(error.front()), 100);
    EXPECT_LT(std::abs(error.back()), 300);
    EXPECT_GT(*std::max_element(error.begin(), error.end()), 8000);
}

}  // namespace
