#pragma once

#include <cstdint>

namespace veltra {

// Milliseconds since the system started, wrapping at 2^32. Elapsed times are
// differences modulo 2^32 read as signed 32-bit numbers, so a wrap never
// disturbs them.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual uint32_t GetTickCount() = 0;
    // Gives the processor away until the tick count reaches `tick`; returns at
    // once when it already has. It may return early (a signal, say), so a
    // caller reads the count again rather than trusting the sleep.
    virtual void SleepUntil(uint32_t tick) = 0;
};

inline int32_t TicksSince(uint32_t start, uint32_t now) {
    return static_cast<int32_t>(now - start);
}

}  // namespace veltra
