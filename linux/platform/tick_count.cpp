#include "tick_count.h"

#include <time.h>


namespace veltra {

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

uint32_t SystemTickSource::GetTickCount() { return static_cast<uint32_t>(MonotonicNanoseconds() / 1'000'000); }

TickSource& SystemTicks() {
    static SystemTickSource ticks;
    return ticks;
}

}  // namespace veltra
