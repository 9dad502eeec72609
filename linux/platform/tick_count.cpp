/*
 * Derives both the millisecond tick count and the waits that end on a tick from one reading of the
 * monotonic clock.
 */
#include "tick_count.h"

namespace veltra {

namespace {

constexpr int64_t kNanosecondsPerTick = 1'000'000;
constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * kNanosecondsPerSecond + now.tv_nsec;
}

uint32_t SystemTickSource::GetTickCount() { return static_cast<uint32_t>(MonotonicNanoseconds() / kNanosecondsPerTick); }

timespec TimeForTicks(int32_t ticks) {
    // Takes off the part of the current tick already gone: at 5.3 ms, 2 ticks give 1.7 ms, ending
    // as the count turns 7.
    const int64_t wait = ticks > 0 ? ticks * kNanosecondsPerTick - MonotonicNanoseconds() % kNanosecondsPerTick : 0;
    return {static_cast<time_t>(wait / kNanosecondsPerSecond), static_cast<long>(wait % kNanosecondsPerSecond)};
}

TickSource& SystemTicks() {
    static SystemTickSource ticks;
    return ticks;
}

}  // namespace veltra
