#include "tick_count.h"

#include <time.h>


namespace veltra {

uint32_t SystemTickSource::GetTickCount() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1'000'000);
}

TickSource& SystemTicks() {
    static SystemTickSource ticks;
    return ticks;
}

}  // namespace veltra
