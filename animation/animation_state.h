#pragma once

#include <cstdint>

#include "numbered_table.h"
#include "solid_tables.h"

namespace veltra {

// One coordinate of each of the 20 vertices, addressed by vertex number.
using VertexPoints = NumberedTable<int16_t, kVertexCount>;

// Everything the animation remembers from one frame to the next. The saver
// window carries it as its own fields; the widths and signedness are part of
// the behaviour (16-bit wrap, unsigned centre, signed steps).
struct AnimationState {
    uint16_t PosX = 0;  // centre of the solid in client pixels
    uint16_t PosY = 0;
    int16_t Alpha = 0;  // turn about the solid's z axis; only the low byte counts
    int16_t Beta = 0;   // tilt about the screen's horizontal axis
    int16_t dt1 = 0;    // per-frame steps of Alpha and Beta
    int16_t dt2 = 0;
    int16_t dx = 0;  // per-frame steps of the centre; the sign flips at a bounce
    int16_t dy = 0;
    VertexPoints ScrX{};  // the vertices as projected in this frame
    VertexPoints ScrY{};
    VertexPoints OldX{};  // the vertices as drawn in the previous frame
    VertexPoints OldY{};
    uint32_t LineColor = 0;   // 0x00BBGGRR
    int16_t ColorPhase = 1;   // 1 to 5
    uint16_t ColorCount = 0;  // frames left in this phase; counts down through 0 to 65535
    uint16_t Interval = 0;    // frames per phase, 0 standing for 65536
    uint16_t Speed = 0;       // milliseconds to wait after each frame
    uint32_t StartTick = 0;   // tick count when the saver window was created
};

}  // namespace veltra
