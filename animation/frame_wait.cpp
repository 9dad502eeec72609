#include "frame_wait.h"

namespace veltra {

void WaitFrame(uint16_t speed, TickSource& ticks) {
    const uint32_t t0 = ticks.GetTickCount();
    while (TicksSince(t0, ticks.GetTickCount()) < speed) {
    }
}

}  // namespace veltra
