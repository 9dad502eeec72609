/*
 * Maps the phase number to a pen colour and runs the per-frame countdown that decides when the
 * phase moves on.
 */
#include "color_cycle.h"

#include <array>


namespace veltra {

namespace {

constexpr std::array<uint32_t, 5> kPhaseColors = {
    0x0000FF00,  // 1 green
    0x00FFFF00,  // 2 cyan
    0x0000FFFF,  // 3 yellow
    0x00FFFFFF,  // 4 white
    0x00FF00FF,  // 5 magenta
};

}  // namespace

uint32_t PhaseColor(int16_t phase) {
    return kPhaseColors.at(static_cast<std::size_t>(phase - 1));
}

void AdvanceColorCycle(AnimationState& s) {
    s.LineColor = PhaseColor(s.ColorPhase);
    // With Interval 0 the reload leaves 0, which this wraps to 65535, so the phase lasts 65536
    // frames.
    s.ColorCount = static_cast<uint16_t>(s.ColorCount - 1);
    if (s.ColorCount == 0) {
        s.ColorCount = s.Interval;
        s.ColorPhase = static_cast<int16_t>(s.ColorPhase - 1);
        if (s.ColorPhase == 0) s.ColorPhase = 5;
    }
}

}  // namespace veltra
