#include "tick_count.h"

#include <chrono>

namespace veltra {

uint32_t SystemTickSource::GetTickCount() {
    // On Linux the steady clock is CLOCK_MONOTONIC, counted from boot.
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

TickSource& SystemTicks() {
    static SystemTickSource ticks;
    return ticks;
}

}  // namespace veltra
