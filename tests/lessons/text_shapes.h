#pragma once

// How a lesson text is laid out: its words and its runs of alternating pairs. Shared by the
// tests of both courses.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text_shapes {

inline std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) words.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

// A run is a stretch of words alternating between two values, A B A B ...
struct PairRun {
    std::string first;
    std::string second;
    std::size_t length;
};

inline std::vector<PairRun> SplitIntoRuns(const std::vector<std::string>& words) {
    std::vector<PairRun> runs;
    std::size_t i = 0;
    while (i < words.size()) {
        if (i + 1 == words.size() || words[i] == words[i + 1]) {
            runs.push_back({words[i], "", 1});
            ++i;
            continue;
        }
        std::size_t j = i + 2;
        while (j < words.size() && words[j] == words[i + (j - i) % 2]) ++j;
        runs.push_back({words[i], words[i + 1], j - i});
        i = j;
    }
    return runs;
}

inline double MeanLength(const PairRun& run) {
    return (run.first.size() + run.second.size()) / 2.0;
}

}  // namespace text_shapes
