#pragma once

#include <climits>
#include <cstddef>
#include <functional>

#include "line_canvas.h"

namespace veltra {

// Pixels in memory that a canvas draws on: the first one, the size, the
// distance from one row to the next in pixels, and how a pixel holds a colour.
struct PixelBuffer {
    void* bits;
    int width, height;
    std::ptrdiff_t stride;
    PixelLayout layout;
};

// The bounds of the pixels that a canvas wrote, inclusive; none while right < left.
struct TouchedPixels {
    int left, top, right, bottom;
    bool None() const { return right < left; }
};

// The saver's drawing surface on pixels in memory: the lines of LineCanvas
// written pixel by pixel into a buffer of 16- or 32-bit pixels.
class PixelCanvas : public LineCanvas {
public:
    // The buffer must keep its pixels while the canvas lives; one of no pixels
    // (width or height 0) is never written. `clipBox` tells what part of it
    // drawing can reach at the moment it is asked. Lines are clipped to the
    // buffer: pixels off it are left out, the others drawn where they lie.
    PixelCanvas(PixelBuffer pixels, std::function<ClipRect()> clipBox, int originX = 0, int originY = 0);

    ClipRect ClipBox() override;
    void LineTo(int16_t x, int16_t y) override;

    // The bounds of every pixel written since the last call, so that only that
    // part of the screen needs showing.
    TouchedPixels TakeTouched();

private:
    template <typename Pixel>
    void Write(const LineWalk& walk, const PixelRun& run) const;

    void* bits_;
    std::ptrdiff_t stride_;
    std::function<ClipRect()> clipBox_;
    // Each line's pixels widen these by min and max.
    TouchedPixels touched_{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

}  // namespace veltra
