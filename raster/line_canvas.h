#pragma once

#include <optional>

#include "drawing_surface.h"
#include "line_walk.h"
#include "pixel_layout.h"

namespace veltra {

// What the saver's two canvases share: the pen made a pixel of the layout
// once, when it is set, the current position, and the walk of each line from
// it, one pixel wide, from its start towards its end with the end pixel left
// out, covering the pixels GDI's lines cover, clipped to a buffer of `width` ×
// `height` pixels. (originX, originY) is where the buffer's first pixel lies in
// the coordinates the canvas is given, for a buffer that shows its part of a
// larger desktop. Each canvas does its own with the pixels of a line: writes
// them, or lists them.
class LineCanvas : public DrawingSurface {
public:
    void SetPenColor(uint32_t color) override;
    void MoveTo(int16_t x, int16_t y) override;

protected:
    LineCanvas(int width, int height, const PixelLayout& layout, int originX, int originY);

    // Moves to (x, y) and gives the walk of the line there and the run of its
    // pixels on the buffer; nothing when no pixel of it lies there.
    struct Line {
        LineWalk walk;
        PixelRun run;
    };
    std::optional<Line> WalkTo(int16_t x, int16_t y);
    // The start and the span of the line that WalkTo would walk, when both
    // its ends lie on the buffer; for a canvas that may hand such a line on whole.
    bool WhollyOnBuffer(int16_t x, int16_t y, PixelPoint& from, PixelPoint& span) const;

    int width_, height_;
    PixelLayout layout_;
    uint32_t pen_;  // the pen's colour as a pixel of the layout

private:
    bool OnBuffer(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    // The run on the buffer of a line with an end off it.
    static PixelRun Clipped(const LineWalk& walk, PixelPoint from, int width, int height);

    int originX_, originY_;
    int x_ = 0, y_ = 0;  // where the next line starts, on the buffer
};

}  // namespace veltra
