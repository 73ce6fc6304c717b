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
    const double speed = elapsed == 0 ? 0.0 : correctCount / (elapsed * 0.001) * 60;
    speedText = CutNumberText(speed, decimalSeparator);
    if (correctCount != 0.0) {
        errorPercentText = CutNumberText(errorCount / (correctCount * 0.01), decimalSeparator);
    }
}
