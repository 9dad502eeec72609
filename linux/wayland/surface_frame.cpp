/*
 * Ties one frame to an object's lifetime: construction begins it on the surface and destruction
 * ends it with the rectangle the canvas touched, empty when nothing was drawn.
 */
#include "surface_frame.h"

#include <utility>

namespace veltra {

SurfaceFrame::SurfaceFrame(OutputSurface& surface, std::function<ClipRect()> clipBox, QPoint origin, bool show)
    : surface_(surface), show_(show), canvas_(surface.BeginFrame(), std::move(clipBox), origin.x(), origin.y()) {}

SurfaceFrame::~SurfaceFrame() {
    // The corners are inclusive, as in QRect: left 2 and right 5 make a width of 4.
    const TouchedPixels touched = canvas_.TakeTouched();
    surface_.EndFrame(touched.None() ? QRect()
                                     : QRect(QPoint(touched.left, touched.top), QPoint(touched.right, touched.bottom)),
                      show_);
}

}  // namespace veltra
