#pragma once

// Wrong keystrokes against the allowance: a share of the text's characters set by the
// allowed-error scroll bar, shown as 20 dots, one for every 5 per cent of the allowance
// exceeded. The allowance and its step are 32-bit floats; comparisons are in double.
class ErrorCounter {
  public:
    static constexpr int kDots = 20;

    // The allowance for a text: textLength × 0.01 × percent, worked out in double.
    void SetAllowance(int textLength, int percent);
    float allowedErrors() const { return allowedErrors_; }
    int maxErrorPercent() const { return maxErrorPercent_; }

    // The dots to show for a run's error count (already counting the new error); true when
    // the count exceeds the whole allowance (all 20 dots).
    bool Count(double errorCount);
    int level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

  private:
    float allowedErrors_ = 0.0f;
    int maxErrorPercent_ = 30;
    int level_ = 0;
};
