#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "pixel_canvas.h"

namespace veltra {

// The saver's canvas on a QImage: the pixel walk of the core over the image's
// own pixels, in the layout of its format (PixelLayoutOf). An image of a
// format without one is left as it is, whatever is drawn.
class ImageCanvas : public PixelCanvas {
public:
    // `image` must outlive the canvas, and keep its size and its pixel buffer
    // while the canvas lives: the canvas writes into the buffer it has when the
    // canvas is made. `origin` is where the image's first pixel lies in the
    // coordinates the canvas is given (PixelCanvas).
    ImageCanvas(QImage& image, std::function<ClipRect()> clipBox, QPoint origin = {});

    // Whether the canvas can write the pixels of `image`.
    static bool CanDrawOn(const QImage& image);

    // The bounding box of every pixel written since the last call (empty when
    // none), so that only that part of the screen needs flushing.
    QRect TakeTouchedRect();
};

}  // namespace veltra
