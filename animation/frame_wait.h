#pragma once

#include <cstdint>

#include "tick_source.h"

namespace veltra {

// Waits until `speed` milliseconds have passed since the first reading of the
// tick count, sleeping meanwhile instead of spinning; reads the count at least
// once more, whatever `speed` is, and only the count decides when it ends.
void WaitFrame(uint16_t speed, TickSource& ticks);

}  // namespace veltra
