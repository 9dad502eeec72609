#pragma once

#include <climits>
#include <cstddef>
#include <functional>

#include "drawing_surface.h"
#include "pixel_layout.h"
#include "pixel_trail.h"

namespace veltra {

// Pixels in memory that a canvas draws on: the first one, the size, the
// distance from one row to the next in pixels, and how a pixel holds a colour.
// Pixels that a screen holds, not the memory, have no first one here (bits
// null), and no stride.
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

// The saver's drawing surface: lines written pixel by pixel into a buffer of
// 16- or 32-bit pixels, one pixel wide, each from its start towards its end
// with the end pixel left out, covering the pixels GDI's lines cover. The
// pen's colour is made the buffer's pixel once, when it is set, and then only
// copied.
//
// On a screen that holds the pixels itself, a canvas lists on a trail the
// pixels it would write, for the screen to be given those alone; it writes
// no memory. A line wholly on the buffer that the trail takes whole, one the
// screen's server draws on the same pixels, goes on it as segments.
class PixelCanvas : public DrawingSurface {
public:
    // The buffer must keep its pixels while the canvas lives; one of no pixels
    // (width or height 0) is never written. `clipBox` tells what part of it
    // drawing can reach at the moment it is asked. (originX, originY) is where
    // the buffer's first pixel lies in the coordinates the canvas is given, for
    // a buffer that shows its part of a larger desktop. Lines are clipped to the
    // buffer: pixels off it are left out, the others drawn where they lie.
    PixelCanvas(PixelBuffer pixels, std::function<ClipRect()> clipBox, int originX = 0, int originY = 0);
    // A canvas on a screen's pixels, of the size and layout of `screen` (whose
    // bits are null): each pixel it draws goes on `trail`, which must be empty
    // and outlive the canvas, with the pen taken now and each pen set later.
    // What drawing can reach stays `reach` while the canvas lives.
    PixelCanvas(PixelTrail& trail, PixelBuffer screen, ClipRect reach, int originX = 0, int originY = 0);

    ClipRect ClipBox() override;
    void SetPenColor(uint32_t color) override;
    void MoveTo(int16_t x, int16_t y) override;
    void LineTo(int16_t x, int16_t y) override;

    // The bounds of every pixel written since the last call, so that only that
    // part of the screen needs showing.
    TouchedPixels TakeTouched();

private:
    struct Walk;  // the pixels of one line

    bool OnImage(int x, int y) const;
    // The part of a line that lies on the buffer, for a line with an end off it.
    void DrawClipped(int fromX, int fromY, int toX, int toY);
    // Writes `count` pixels of a line from (x, y), whose ToHalfway() is
    // `toHalfway`, in the buffer's pixel size, or adds them to the trail.
    void Write(const Walk& walk, int x, int y, int toHalfway, int count);
    // Widens the touched bounds to take in the pixels of a line from one pixel to another.
    void Touch(int firstX, int firstY, int lastX, int lastY);

    PixelBuffer pixels_;
    std::function<ClipRect()> clipBox_;
    ClipRect reach_{};  // what drawing can reach, where no clipBox_ tells it
    int originX_, originY_;
    uint32_t pen_;  // the pen's colour as a pixel of the buffer
    PixelTrail* trail_ = nullptr;  // where the pixels go on a screen's canvas
    int x_ = 0, y_ = 0;  // where the next line starts, on the buffer
    // Each line's pixels widen these by min and max.
    TouchedPixels touched_{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

}  // namespace veltra
