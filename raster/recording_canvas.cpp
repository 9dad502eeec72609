/*
 * Turns each line into trail entries instead of pixels: LineTo first offers the line to the trail
 * whole, and otherwise walks it and writes one point per step into room obtained from the trail.
 */
#include "recording_canvas.h"

namespace veltra {

RecordingCanvas::RecordingCanvas(PixelTrail& trail, int width, int height, const PixelLayout& layout,
                                 ClipRect reach, int originX, int originY)
    : LineCanvas(width, height, layout, originX, originY), trail_(trail), reach_(reach) {
    trail_.TakePen(pen_);
}

void RecordingCanvas::SetPenColor(uint32_t color) {
    LineCanvas::SetPenColor(color);
    trail_.TakePen(pen_);
}

void RecordingCanvas::LineTo(int16_t x, int16_t y) {
    PixelPoint from, span;
    if (WhollyOnBuffer(x, y, from, span) && trail_.AddWhole(from.x, from.y, span.x, span.y)) return MoveTo(x, y);
    const std::optional<Line> line = WalkTo(x, y);
    if (!line) return;
    const LineWalk& walk = line->walk;
    const PixelPoint perX{walk.stepX, 0}, perY{0, walk.stepY};
    // Extend is asked for exactly the run's count, because the callback below writes through the
    // bare pointer with no bound check.
    TrailPoint* next = trail_.Extend(static_cast<std::size_t>(line->run.count));
    walk.Steps(line->run.first, walk.flat ? perX : perY, walk.flat ? perY : perX, line->run.toHalfway,
               line->run.count, [&next](PixelPoint at) {
                   *next++ = {static_cast<int16_t>(at.x), static_cast<int16_t>(at.y)};
               });
}

}  // namespace veltra
