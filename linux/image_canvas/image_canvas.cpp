/*
 * Lends a QImage's pixels to the shared pixel canvas and turns the bounds it reports back into a
 * QRect.
 */
#include "image_canvas.h"

#include <optional>
#include <utility>

#include "image_pixels.h"

namespace veltra {

namespace {

PixelBuffer PixelsOf(QImage& image) {
    const std::optional<PixelLayout> layout = PixelLayoutOf(image.format());
    if (!layout) return {nullptr, 0, 0, 0, kXrgb8888};
    // The stride is in pixels: a 16-bit row three pixels wide is padded to 8 bytes, which gives 4.
    return {image.bits(), image.width(), image.height(), image.bytesPerLine() / layout->bytes,
            *layout};
}

}  // namespace

ImageCanvas::ImageCanvas(QImage& image, std::function<ClipRect()> clipBox, QPoint origin)
    : PixelCanvas(PixelsOf(image), std::move(clipBox), origin.x(), origin.y()) {}

bool ImageCanvas::CanDrawOn(const QImage& image) {
    return PixelLayoutOf(image.format()).has_value();
}

QRect ImageCanvas::TakeTouchedRect() {
    const TouchedPixels touched = TakeTouched();
    // Right and bottom are the last pixels touched, as QRect's two-corner form takes them.
    return touched.None() ? QRect()
                          : QRect(QPoint(touched.left, touched.top),
                                  QPoint(touched.right, touched.bottom));
}

}  // namespace veltra
