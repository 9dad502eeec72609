#include "frame_wait.h"

#include <gtest/gtest.h>

#include "fake_tick_source.h"

namespace veltra {
namespace {

TEST(WaitFrame, WaitsSpeedMillisecondsAfterTheFirstReading) {
    struct Case {
        const char* name;
        uint16_t speed;
        uint32_t start, step;
        int readings;
    };
    const Case cases[] = {
        {"Speed 0 ends at the first reading after t0", 0, 1000, 0, 2},
        {"Speed 10 by steps of 1", 10, 1000, 1, 11},
        {"Speed 10 by steps of 3 ends past the mark", 10, 1000, 3, 5},
        {"Speed 65535 is unsigned", 65535, 0, 1, 65536},
        {"a wrap past 2^32 does not disturb the wait", 10, 0xFFFFFFFA, 1, 11},
    };
    for (const auto& c : cases) {
        FakeTickSource ticks(c.start, c.step);
        WaitFrame(c.speed, ticks);
        EXPECT_EQ(ticks.readings, c.readings) << c.name;
    }
}

}  // namespace
}  // namespace veltra
