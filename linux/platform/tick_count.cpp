#include "tick_count.h"

#include <time.h>

#include "every_frame.h"

namespace veltra {

namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr int64_t kNanosecondsPerTick = 1'000'000;

}  // namespace

VELTRA_EVERY_FRAME int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * kNanosecondsPerSecond + now.tv_nsec;
}

VELTRA_EVERY_FRAME uint32_t SystemTickSource::GetTickCount() {
    return static_cast<uint32_t>(MonotonicNanoseconds() / kNanosecondsPerTick);
}

VELTRA_EVERY_FRAME void SystemTickSource::SleepUntil(uint32_t tick) {
    const int64_t nowTicks = MonotonicNanoseconds() / kNanosecondsPerTick;
    const int32_t ahead = TicksSince(static_cast<uint32_t>(nowTicks), tick);
    if (ahead <= 0) return;
    // An absolute wake-up: however late the sleep starts, it ends as the tick
    // count turns to `tick`. An interrupted sleep just returns early.
    const int64_t wake = (nowTicks + ahead) * kNanosecondsPerTick;
    const timespec at{static_cast<time_t>(wake / kNanosecondsPerSecond),
                      static_cast<long>(wake % kNanosecondsPerSecond)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

TickSource& SystemTicks() {
    static SystemTickSource ticks;
    return ticks;
}

}  // namespace veltra
