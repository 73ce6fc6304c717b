#pragma once

#include <cstdint>
#include <string>

#include "run/loaded_text.h"

// A typing run over the text in the text area: what is loaded, where typing stands, the run's
// counts and clock, and the figures of the run that stopped last. The main window's handlers
// change it; everything else reads it.
struct RunState {
    LoadedText loaded;
    bool running = false;
    std::uint32_t startTick = 0;  // the clock when the run started
    int cursor = 0;               // the next position to type
    int textLength = 0;           // positions of the text
    double correctCount = 0.0;
    double errorCount = 0.0;
    // The run stopped last as it is shown, judged and recorded: characters a minute and the
    // error share, cut to one decimal, as numbers and as the locale writes them.
    std::uint32_t elapsedMs = 0;
    double speedCpm = 0.0;
    double errorPercent = 0.0;
    std::string speedText;
    std::string errorPercentText;
    bool lessonMode = false;  // a lesson run that is judged at its end
    bool fileMode = false;    // free typing of a file; never with lessonMode

    // Starts a run at the first character.
    void Start(std::uint32_t now);
    // Works the speed and error share out at `now` (the share only when something was typed
    // right; a run that ends within the tick it began in shows speed 0).
    void Stop(std::uint32_t now, char decimalSeparator);
    // Milliseconds since the run began, across the 32-bit clock's wrap.
    std::uint32_t Elapsed(std::uint32_t now) const { return now - startTick; }
};
