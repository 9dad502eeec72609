#pragma once

#include <QSize>
#include <vector>

#include "animation_state.h"
#include "recording_surface.h"

namespace veltra {

// The screen every benchmark draws on, and the saver's motion when it starts on
// it with the default settings (the colour cycle and the wait play no part in
// what is measured here).
inline constexpr QSize kBenchScreen{1920, 1080};
AnimationState SaverStartState();

// The lines StepFrame draws in `frameCount` frames from SaverStartState(),
// 60 a frame (30 erased, 30 drawn), so that other ways of drawing can be timed
// on exactly the same segments.
struct RecordedFrames {
    static constexpr int kLinesPerFrame = 60;
    int frameCount;
    std::vector<RecordingSurface::Line> lines;

    const RecordingSurface::Line* Frame(int frame) const {
        return lines.data() + frame * kLinesPerFrame;
    }
};
RecordedFrames RecordFrames(int frameCount);

}  // namespace veltra
