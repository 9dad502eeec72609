#pragma once

#include <cstdint>

#include "tick_source.h"

namespace veltra {

// The system's millisecond tick count: CLOCK_MONOTONIC truncated to 32 bits,
// so it wraps at 2^32 ms, about 49.7 days, as every user of it expects. A
// sleep ends on the boundary of the millisecond asked for, on the same clock.
class SystemTickSource : public TickSource {
public:
    uint32_t GetTickCount() override;
    void SleepUntil(uint32_t tick) override;
};

// CLOCK_MONOTONIC in nanoseconds, counted from boot whatever the wall clock does:
// the clock of the tick count and of every other wait of the program.
int64_t MonotonicNanoseconds();

// The one system clock the program reads in production.
TickSource& SystemTicks();

}  // namespace veltra
