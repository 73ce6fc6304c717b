/*
 * Sorts its own copy of the samples and reads three of them by position; an empty set gives all
 * zeros.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Median, 99th percentile and largest of a set of latencies (nearest-rank percentiles).
struct LatencyStats {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

inline LatencyStats Summarize(std::vector<double> values) {
    LatencyStats stats;
    if (values.empty()) {
        return stats;
    }
    std::sort(values.begin(), values.end());
    auto rank = [&](double p) {
        const auto n = static_cast<double>(values.size());
        // With 10 values, p = 0.99 gives ceil(9.9) = 10, so index 9, and p = 0.5 gives index 4.
        const auto i = static_cast<std::size_t>(std::max(1.0, std::ceil(p * n))) - 1;
        return values[std::min(i, values.size() - 1)];
    };
    stats.median = rank(0.5);
    stats.p99 = rank(0.99);
    stats.max = values.back();
    return stats;
}
