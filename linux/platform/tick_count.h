#pragma once

#include <cstdint>

#include "tick_source.h"

namespace veltra {

// The system's millisecond tick count: CLOCK_MONOTONIC truncated to 32 bits,
// so it wraps at 2^32 ms, about 49.7 days, as every user of it expects. It
// counts from boot whatever the wall clock does, as Qt's timers do.
class SystemTickSource : public TickSource {
public:
    uint32_t GetTickCount() override;
};

// CLOCK_MONOTONIC in nanoseconds: the clock of the tick count, for a wait that
// is to end exactly as the count turns to a tick.
int64_t MonotonicNanoseconds();

// The one system clock the program reads in production.
TickSource& SystemTicks();

}  // namespace veltra
