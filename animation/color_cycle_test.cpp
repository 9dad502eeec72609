/*
 * Checks the colour cycle as a viewer would see it, as a sequence of colours and the number of
 * frames each one lasts. A fresh state is stepped frame by frame, and the frames are folded into
 * runs that are compared with the expected order.
 */
#include "color_cycle.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltra {
namespace {

constexpr uint32_t kGreen = 0x0000FF00, kCyan = 0x00FFFF00, kYellow = 0x0000FFFF,
                   kWhite = 0x00FFFFFF, kMagenta = 0x00FF00FF;

AnimationState FreshCycle(uint16_t interval) {
    AnimationState s;
    s.Interval = interval;
    s.ColorCount = interval;
    s.ColorPhase = 1;
    // Phase 1 is green, so a first frame that kept this white would show up in the runs.
    s.LineColor = kWhite;
    return s;
}

// Runs the colour cycle frame by frame and records, for each run of equal
// colours, the colour and its length.
std::vector<std::pair<uint32_t, long>> ColorRuns(AnimationState s, long frames) {
    std::vector<std::pair<uint32_t, long>> runs;
    for (long f = 0; f < frames; ++f) {
        AdvanceColorCycle(s);
        if (runs.empty() || runs.back().first != s.LineColor) runs.push_back({s.LineColor, 0});
        ++runs.back().second;
    }
    return runs;
}

TEST(ColorCycle, RunsGreenMagentaWhiteYellowCyanForIntervalFramesEach) {
    struct Case {
        uint16_t interval;
        long phaseLength;
    };
    // 0 stands for 65536; a stored -1 is 65535.
    for (const Case c : {Case{1, 1}, Case{500, 500}, Case{0, 65536}, Case{0xFFFF, 65535}}) {
        // Six phases take the cycle once round and into green again, which covers the step from
        // phase 1 back to 5.
        const auto runs = ColorRuns(FreshCycle(c.interval), 6 * c.phaseLength);
        const std::vector<std::pair<uint32_t, long>> expected = {
            {kGreen, c.phaseLength},  {kMagenta, c.phaseLength}, {kWhite, c.phaseLength},
            {kYellow, c.phaseLength}, {kCyan, c.phaseLength},    {kGreen, c.phaseLength},
        };
        EXPECT_EQ(runs, expected) << "Interval " << c.interval;
    }
}

}  // namespace
}  // namespace veltra
