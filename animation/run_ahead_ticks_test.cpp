#include "run_ahead_ticks.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_tick_source.h"
#include "frame_wait.h"

namespace veltra {
namespace {

// What a frame was told and what its wait did: the hold the screen was to
// give it, whether it might be sent later, how often the frames had been sent
// by the end of its wait, and where the clock and the count stood then.
struct Frame {
    uint32_t hold;
    bool sendsLater;
    int sent;
    uint32_t clock, count;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& f) {
    return out << "{hold " << f.hold << ", sends later " << f.sendsLater << ", sent " << f.sent << ", clock "
               << f.clock << ", count " << f.count << "}";
}

// Draws `frames` frames of `speed` on `ticks`, each followed by its wait.
std::vector<Frame> Frames(int frames, uint16_t speed, RunAheadTicks& ticks, FakeTickSource& clock, const int& sent) {
    std::vector<Frame> drawn;
    for (int i = 0; i < frames; ++i) {
        const uint32_t hold = ticks.TakeHold();
        const bool sendsLater = ticks.SendsLater();
        EXPECT_EQ(ticks.TakeHold(), 0u) << "a hold is told once";
        WaitFrame(speed, ticks);
        drawn.push_back({hold, sendsLater, sent, clock.now, ticks.GetTickCount()});
    }
    return drawn;
}

// Every other wait is lent: the count reads its end while the clock stays,
// the frame drawn in it is held back for as long, and it goes to the screen
// with the frame before it at the next sleep, so that each frame is shown at
// its time, 10 ms after the last.
TEST(RunAheadTicks, LendsEveryOtherWaitAndHoldsTheFrameDrawnInIt) {
    FakeTickSource clock(1000);
    RunAheadTicks ticks(clock);
    int sent = 0;
    ticks.RunAhead([&sent] { ++sent; });
    const std::vector<Frame> expected{
        {0, false, 0, 1000, 1010},  // shown at 1000; its wait lent
        {10, false, 1, 1020, 1020},  // shown at 1000 + 10; its wait slept, both sent first
        {0, true, 1, 1020, 1030},
        {10, false, 2, 1040, 1040},
    };
    EXPECT_EQ(Frames(4, 10, ticks, clock, sent), expected);
}

// Waits that are not lent: every wait before the ticks run ahead, waits
// longer than a lead may be, and a sleep to a tick the clock has passed, which
// still sends what was drawn.
TEST(RunAheadTicks, SleepsInFullWhereAWaitIsNotLent) {
    {
        FakeTickSource clock(1000);
        RunAheadTicks ticks(clock);
        const int sent = 0;
        const std::vector<Frame> expected{{0, false, 0, 1010, 1010}, {0, false, 0, 1020, 1020}};
        EXPECT_EQ(Frames(2, 10, ticks, clock, sent), expected) << "before running ahead";
    }
    {
        FakeTickSource clock(1000);
        RunAheadTicks ticks(clock);
        int sent = 0;
        ticks.RunAhead([&sent] { ++sent; });
        const uint16_t longer = RunAheadTicks::kLongestLead + 1;
        const std::vector<Frame> expected{{0, false, 1, 1000 + longer, 1000 + longer},
                                          {0, false, 2, 1000 + 2 * longer, 1000 + 2 * longer}};
        EXPECT_EQ(Frames(2, longer, ticks, clock, sent), expected) << "a wait longer than a lead";
        ticks.SleepUntil(clock.now - 1);
        EXPECT_EQ(sent, 3) << "a sleep to a tick passed";
        EXPECT_EQ(ticks.TakeHold(), 0u) << "a sleep to a tick passed";
    }
}

// Sleeps cut short, wherever they fall: each frame is still shown at its
// time, 10 ms after the last, sent before the clock gets there, and the count
// never goes back.
TEST(RunAheadTicks, SleepsCutShortLeaveEachFrameShownAtItsTime) {
    FakeTickSource clock(1000, 0, 3);
    RunAheadTicks ticks(clock);
    int drawn = 0, sent = 0;
    ticks.RunAhead([&] { sent = drawn; });
    std::vector<uint32_t> shownAt;
    uint32_t count = ticks.GetTickCount();
    for (int frame = 0; frame < 12; ++frame) {
        for (std::size_t i = sent; i < shownAt.size(); ++i)
            ASSERT_LE(TicksSince(shownAt[i], clock.now), 0) << "frame " << i << " not sent by its time";
        shownAt.push_back(clock.now + ticks.TakeHold());
        ++drawn;
        EXPECT_EQ(shownAt.back(), 1000u + 10 * frame) << "frame " << frame;
        WaitFrame(10, ticks);
        EXPECT_GE(TicksSince(count, ticks.GetTickCount()), 10) << "frame " << frame;
        count = ticks.GetTickCount();
    }
}

}  // namespace
}  // namespace veltra
