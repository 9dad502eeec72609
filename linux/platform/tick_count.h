#pragma once

#include <time.h>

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

// CLOCK_MONOTONIC in nanoseconds: the clock of the tick count.
int64_t MonotonicNanoseconds();

// How long a wait must last for the system's tick count to move on by
// `ticks`, to the nanosecond at which it turns; none for 0 or fewer.
timespec TimeForTicks(int32_t ticks);

// The one system clock the program reads in production.
TickSource& SystemTicks();

}  // namespace veltra
