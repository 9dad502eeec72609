#include "frame_step.h"

#include <cstdlib>

#include "trig.h"

namespace veltra {

namespace {

// The solid keeps this far from every side of the clip rectangle.
constexpr int kMargin = 96;

// Moves one coordinate of the centre and bounces it between Low + 96 and
// High - 96. The limits are read afresh for each test, since the visible part
// of the window may change at any time. The centre is unsigned and the limits
// signed: a negative low limit never fires, a negative high limit always does.
template <typename ReadLow, typename ReadHigh>
void MoveAndBounce(uint16_t& pos, int16_t& step, ReadLow low, ReadHigh high) {
    pos = static_cast<uint16_t>(pos + step);
    if (pos < static_cast<int16_t>(low() + kMargin)) {
        step = static_cast<int16_t>(std::abs(step));
        pos = static_cast<uint16_t>(low() + kMargin);
    }
    if (pos >= static_cast<int16_t>(high() - kMargin)) {
        step = static_cast<int16_t>(-std::abs(step));
        pos = static_cast<uint16_t>(high() - kMargin);
    }
}

}  // namespace

void DrawEdges(DrawingSurface& surface, const VertexPoints& X, const VertexPoints& Y) {
    for (int k = 1; k <= kEdgeCount; ++k) {
        const int a = EdgeFrom[k];
        const int b = EdgeTo[k];
        surface.MoveTo(X[a], Y[a]);
        surface.LineTo(X[b], Y[b]);
    }
}

void ProjectVertices(AnimationState& s) {
    const int s1 = ISin(static_cast<uint8_t>(s.Alpha));
    const int c1 = ICos(static_cast<uint8_t>(s.Alpha));
    const int s2 = ISin(static_cast<uint8_t>(s.Beta));
    const int c2 = ICos(static_cast<uint8_t>(s.Beta));
    // Products of unit values back to unit values: C++'s division truncates
    // toward zero, which is the rule here (-9 / 128 is 0, not -1).
    const int t1 = s2 * s1 / 128;
    const int t2 = s2 * c1 / 128;

    for (int i = 1; i <= kVertexCount; ++i) {
        const Vertex& v = Vertices[i];
        const int vx = c1 * v.y - s1 * v.x;
        const int vy = c2 * v.z - t2 * v.x - t1 * v.y;
        // >> 8 floors (-18304 gives -72), unlike a division by 256.
        s.ScrX[i] = static_cast<int16_t>(s.PosX + (vx >> 8));
        s.ScrY[i] = static_cast<int16_t>(s.PosY + (vy >> 8));
    }
}

void StepFrame(AnimationState& s, DrawingSurface& surface) {
    s.Alpha = static_cast<int16_t>(s.Alpha + s.dt1);
    s.Beta = static_cast<int16_t>(s.Beta + s.dt2);
    ProjectVertices(s);

    MoveAndBounce(s.PosX, s.dx, [&] { return surface.ClipBox().Left; },
                  [&] { return surface.ClipBox().Right; });
    MoveAndBounce(s.PosY, s.dy, [&] { return surface.ClipBox().Top; },
                  [&] { return surface.ClipBox().Bottom; });

    // Every erase line goes before any new line, so no erase cuts into the new frame.
    surface.SetPenColor(0);
    DrawEdges(surface, s.OldX, s.OldY);
    surface.SetPenColor(s.LineColor);
    DrawEdges(surface, s.ScrX, s.ScrY);

    s.OldX = s.ScrX;
    s.OldY = s.ScrY;
}

}  // namespace veltra
