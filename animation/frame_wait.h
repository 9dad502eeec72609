#pragma once

#include <cstdint>

#include "tick_source.h"

namespace veltra {

// Busy-waits until `speed` milliseconds have passed since the first reading;
// reads the clock at least once more, whatever `speed` is.
void WaitFrame(uint16_t speed, TickSource& ticks);

}  // namespace veltra
