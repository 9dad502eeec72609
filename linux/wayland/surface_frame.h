#pragma once

#include <QPoint>
#include <functional>

#include "output_surface.h"
#include "pixel_canvas.h"

namespace veltra {

// One frame drawn on an output's own surface: the canvas writes into the
// surface's next buffer (with the canvas's `origin`, where the output lies on
// the desktop) from construction on, and when the frame is destroyed, what it
// touched is shown if `show`, else kept for the next frame shown.
class SurfaceFrame {
public:
    SurfaceFrame(OutputSurface& surface, std::function<ClipRect()> clipBox, QPoint origin, bool show);
    ~SurfaceFrame();
    SurfaceFrame(const SurfaceFrame&) = delete;
    SurfaceFrame& operator=(const SurfaceFrame&) = delete;

    DrawingSurface& Canvas() { return canvas_; }

private:
    OutputSurface& surface_;
    bool show_;
    PixelCanvas canvas_;
};

}  // namespace veltra
