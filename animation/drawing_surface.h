#pragma once

#include <cstdint>

namespace veltra {

// The rectangle that drawing can reach, in client coordinates; Right and Bottom
// are exclusive.
struct ClipRect {
    int16_t Left, Top, Right, Bottom;
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// What the frame step needs of the surface it draws on, and nothing more.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual ClipRect ClipBox() = 0;
    // Colour laid out 0x00BBGGRR, red in the lowest byte; 0 is black.
    virtual void SetPenColor(uint32_t color) = 0;
    virtual void MoveTo(int16_t x, int16_t y) = 0;
    // A line from the current position to (x, y), leaving out the pixel (x, y),
    // which becomes the current position.
    virtual void LineTo(int16_t x, int16_t y) = 0;
};

}  // namespace veltra
