/*
 * Turns an error count into a dot level by measuring it against twentieths of the allowance.
 */
#include "run/error_counter.h"

void ErrorCounter::SetAllowance(int textLength, int percent) {
    maxErrorPercent_ = percent;
    const double length = textLength < 0 ? 0.0 : textLength;
    allowedErrors_ = static_cast<float>(length * 0.01 * percent);
}

bool ErrorCounter::Count(double errorCount) {
    const auto errors = static_cast<long long>(errorCount);
    const auto step = static_cast<float>(static_cast<double>(allowedErrors_) * 0.05);
    bool exceeded = false;
    for (int k = 1; k <= kDots; ++k) {
        // 200 characters at 30 % allow 60 errors, a step of 3: 7 errors give level 2, exactly 6
        // only level 1.
        if (static_cast<double>(errors) > k * static_cast<double>(step)) {
            level_ = k;
            exceeded = k == kDots;
        }
    }
    return exceeded;
}
