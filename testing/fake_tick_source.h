#pragma once

#include "tick_source.h"

namespace veltra {

// A clock for tests: starts where it is told and moves on by `step`
// milliseconds at every reading.
class FakeTickSource : public TickSource {
public:
    explicit FakeTickSource(uint32_t start = 0, uint32_t step = 0) : now(start), step(step) {}

    uint32_t now;
    uint32_t step;
    int readings = 0;
    uint32_t lastReading = 0;

    uint32_t GetTickCount() override {
        ++readings;
        lastReading = now;
        now += step;
        return lastReading;
    }
};

}  // namespace veltra
