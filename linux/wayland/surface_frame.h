#pragma once

#include <QPoint>
#include <functional>

#include "output_surface.h"
#include "pixel_canvas.h"

namespace veltra {

// One frame drawn on an output's own surface: the canvas writes into the
// surface's next buffer (with the canvas's `origin`, where the output lies on
// the desktop) from construction on, and what it touched is shown when the
// frame is destroyed.
class SurfaceFrame {
public:
    SurfaceFrame(OutputSurface& surface, std::function<ClipRect()> clipBox, QPoint origin);
    ~SurfaceFrame();
    SurfaceFrame(const SurfaceFrame&) = delete;
    SurfaceFrame& operator=(const SurfaceFrame&) = delete;

    DrawingSurface& Canvas() { return canvas_; }

private:
    OutputSurface& surface_;
    PixelCanvas canvas_;
};

}  // namespace veltra
