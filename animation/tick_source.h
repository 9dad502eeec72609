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
};

inline int32_t TicksSince(uint32_t start, uint32_t now) {
    return static_cast<int32_t>(now - start);
}

// How long a timer must run from `now` for the count to reach `due`: none
// once it has, across a wrap past 2^32 too.
inline int32_t MillisecondsUntil(uint32_t due, uint32_t now) {
    const int32_t ahead = TicksSince(now, due);
    return ahead > 0 ? ahead : 0;
}

}  // namespace veltra
