#include "frame_wait.h"

#include "every_frame.h"

namespace veltra {

VELTRA_EVERY_FRAME void WaitFrame(uint16_t speed, TickSource& ticks) {
    const uint32_t t0 = ticks.GetTickCount();
    const uint32_t deadline = t0 + speed;  // modulo 2^32, as the count itself
    while (TicksSince(t0, ticks.GetTickCount()) < speed) ticks.SleepUntil(deadline);
}

}  // namespace veltra
