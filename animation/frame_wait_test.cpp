/*
 * Runs WaitFrame on a fake clock and checks how often it reads and sleeps, and that it ends
 * exactly on time.
 */
#include "frame_wait.h"

#include <gtest/gtest.h>

#include "fake_tick_source.h"

namespace veltra {
namespace {

TEST(WaitFrame, SleepsUntilSpeedMillisecondsHavePassedSinceTheFirstReading) {
    constexpr uint32_t kWhole = UINT32_MAX;  // a sleep that is never cut short
    struct Case {
        const char* name;
        uint16_t speed;
        uint32_t start, step, longestSleep;
        // Each pass of the loop reads before it sleeps, and t0 and the final reading come on top,
        // so readings is sleeps + 2 in each case.
        int readings, sleeps;
    };
    // With sleeps of at most 3, a wait of 10 from 1000 goes through 1003, 1006 and 1009 to 1010.
    const Case cases[] = {
        {"Speed 0 ends at the first reading after t0, without sleeping", 0, 1000, 0, kWhole, 2, 0},
        {"Speed 10 sleeps once, to the deadline", 10, 1000, 0, kWhole, 3, 1},
        {"a clock that moves while it is read does not end the sleep early", 10, 1000, 1, kWhole, 3, 1},
        {"a sleep cut short is slept again until the deadline", 10, 1000, 0, 3, 6, 4},
        {"Speed 65535 is unsigned, and still one sleep", 65535, 0, 1, kWhole, 3, 1},
        {"a wrap past 2^32 does not disturb the wait", 10, 0xFFFFFFFA, 0, kWhole, 3, 1},
        {"nor sleeps cut short across the wrap", 10, 0xFFFFFFFE, 0, 3, 6, 4},
    };
    for (const auto& c : cases) {
        FakeTickSource ticks(c.start, c.step, c.longestSleep);
        WaitFrame(c.speed, ticks);
        EXPECT_EQ(ticks.readings, c.readings) << c.name;
        EXPECT_EQ(ticks.sleeps, c.sleeps) << c.name;
        EXPECT_EQ(TicksSince(c.start, ticks.lastReading), c.speed) << c.name << ": where it ended";
    }
}

}  // namespace
}  // namespace veltra
