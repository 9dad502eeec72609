#include "recorded_frames.h"

#include <stdexcept>

#include "color_cycle.h"
#include "frame_step.h"

namespace veltra {

AnimationState SaverStartState() {
    AnimationState s;
    s.PosX = kBenchScreen.width() / 2;
    s.PosY = kBenchScreen.height() / 2;
    s.dx = 4;
    s.dy = 4;
    s.dt1 = 3;
    s.dt2 = 1;
    s.LineColor = PhaseColor(1);
    return s;
}

RecordedFrames RecordFrames(int frameCount) {
    RecordingSurface surface;
    surface.clip = {0, 0, static_cast<int16_t>(kBenchScreen.width()),
                    static_cast<int16_t>(kBenchScreen.height())};
    AnimationState state = SaverStartState();
    for (int frame = 0; frame < frameCount; ++frame) StepFrame(state, surface);

    // The floor writes pixels without bounds checks; the margins keep every
    // line of the solid inside the screen, and this makes sure of it.
    for (const auto& line : surface.lines) {
        for (const int x : {line.x0, line.x1})
            if (x < 0 || x >= kBenchScreen.width()) throw std::logic_error("line off screen");
        for (const int y : {line.y0, line.y1})
            if (y < 0 || y >= kBenchScreen.height()) throw std::logic_error("line off screen");
    }
    return {frameCount, std::move(surface.lines)};
}

}  // namespace veltra
