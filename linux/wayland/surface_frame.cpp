#include "surface_frame.h"

#include <utility>

namespace veltra {

SurfaceFrame::SurfaceFrame(OutputSurface& surface, std::function<ClipRect()> clipBox, QPoint origin)
    : surface_(surface), canvas_(surface.BeginFrame(), std::move(clipBox), origin.x(), origin.y()) {}

SurfaceFrame::~SurfaceFrame() {
    const TouchedPixels touched = canvas_.TakeTouched();
    if (!touched.None())
        surface_.EndFrame(QRect(QPoint(touched.left, touched.top), QPoint(touched.right, touched.bottom)));
}

}  // namespace veltra
