#pragma once

#include <algorithm>

#include "tick_source.h"

namespace veltra {

// A clock for tests: starts where it is told, moves on by `step` milliseconds
// at every reading, and a sleep moves it on to the tick asked for, but by no
// more than `longestSleep` milliseconds, as a sleep cut short would.
class FakeTickSource : public TickSource {
public:
    explicit FakeTickSource(uint32_t start = 0, uint32_t step = 0, uint32_t longestSleep = UINT32_MAX)
        : now(start), step(step), longestSleep(longestSleep) {}

    uint32_t now;
    uint32_t step;
    uint32_t longestSleep;
    int readings = 0;
    int sleeps = 0;
    uint32_t lastReading = 0;

    uint32_t GetTickCount() override {
        ++readings;
        lastReading = now;
        now += step;
        return lastReading;
    }

    void SleepUntil(uint32_t tick) override {
        ++sleeps;
        const int32_t ahead = TicksSince(now, tick);
        if (ahead > 0) now += std::min(static_cast<uint32_t>(ahead), longestSleep);
    }
};

}  // namespace veltra
