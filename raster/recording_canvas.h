#pragma once

#include "line_canvas.h"
#include "pixel_trail.h"

namespace veltra {

// The saver's drawing surface on a screen that holds the pixels itself: the
// lines of LineCanvas written nowhere, but listed on a trail, for the screen to
// be given those pixels alone. A line wholly on the buffer that the trail takes
// whole, one the screen's server draws on the same pixels, goes on it as
// segments.
class RecordingCanvas : public LineCanvas {
public:
    // A buffer of `width` × `height` pixels of `layout`; each pixel drawn goes
    // on `trail`, which must be empty and outlive the canvas, with the pen
    // taken now and each pen set later. What drawing can reach stays `reach`
    // while the canvas lives.
    RecordingCanvas(PixelTrail& trail, int width, int height, const PixelLayout& layout, ClipRect reach,
                    int originX = 0, int originY = 0);

    ClipRect ClipBox() override { return reach_; }
    void SetPenColor(uint32_t color) override;
    void LineTo(int16_t x, int16_t y) override;

private:
    PixelTrail& trail_;
    ClipRect reach_;
};

}  // namespace veltra
