/*
 * Clears the counts when a run starts and turns them into speed and error share when it stops.
 */
#include "run/run_state.h"

#include "text/number_format.h"

void RunState::Start(std::uint32_t now) {
    correctCount = 0.0;
    errorCount = 0.0;
    startTick = now;
    running = true;
    cursor = 0;
}

void RunState::Stop(std::uint32_t now, char decimalSeparator) {
    running = false;
    const std::uint32_t elapsed = Elapsed(now);
    elapsedMs = elapsed;
    // 150 correct characters in 30000 ms: 150 / 30 * 60 = 300.
    const double speed = elapsed == 0 ? 0.0 : correctCount / (elapsed * 0.001) * 60;
    speedCpm = CutNumber(speed);
    speedText = CutNumberText(speed, decimalSeparator);
    // Guards the division; otherwise the earlier run's error share stays.
    if (correctCount != 0.0) {
        const double percent = errorCount / (correctCount * 0.01);
        errorPercent = CutNumber(percent);
        errorPercentText = CutNumberText(percent, decimalSeparator);
    }
}
