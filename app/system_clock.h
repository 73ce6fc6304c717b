#pragma once

#include <time.h>

#include "app/platform.h"

// Milliseconds of the monotonic clock, cut to 32 bits (the run's clock wraps as the logic
// expects), and the time of day.
class SystemClock : public IClock {
  public:
    std::uint32_t GetTickCount() const override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                        static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
        return static_cast<std::uint32_t>(ms);
    }
    std::int64_t UtcSeconds() const override { return static_cast<std::int64_t>(::time(nullptr)); }
};
