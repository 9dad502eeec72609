#pragma once

#include "tick_source.h"

namespace veltra {

// The system's tick count, GetTickCount. While the object lives the system's
// timer runs at 1 ms, so that a wait for a frame's tick wakes in time.
class WinTickSource : public TickSource {
public:
    WinTickSource();
    ~WinTickSource() override;
    WinTickSource(const WinTickSource&) = delete;
    WinTickSource& operator=(const WinTickSource&) = delete;

    uint32_t GetTickCount() override;
};

}  // namespace veltra
