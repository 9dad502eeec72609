#include "image_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace veltra {

ImageCanvas::ImageCanvas(QImage& image, std::function<ClipRect()> clipBox)
    : image_(image), clipBox_(std::move(clipBox)) {}

ClipRect ImageCanvas::ClipBox() { return clipBox_(); }

void ImageCanvas::SetPenColor(uint32_t color) {
    pen_ = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void ImageCanvas::MoveTo(int16_t x, int16_t y) {
    x_ = x;
    y_ = y;
}

void ImageCanvas::LineTo(int16_t toX, int16_t toY) {
    // Bresenham's 8-connected walk: one pixel per step, stopping before the end.
    // Where the line passes exactly halfway between two pixels (twice the error
    // equals a span), GDI takes the pixel with the smaller coordinate, to the
    // left or above, whichever way the line runs; so a step towards larger
    // coordinates waits for the error to pass the halfway mark.
    const int width = image_.width();
    const int height = image_.height();
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int spanX = std::abs(toX - x_), stepX = x_ < toX ? 1 : -1;
    const int spanY = -std::abs(toY - y_), stepY = y_ < toY ? 1 : -1;
    const int tieX = stepX > 0 ? 1 : 0, tieY = stepY > 0 ? 1 : 0;
    int error = spanX + spanY;
    int x = x_, y = y_;
    // The pixels written, as plain bounds: a QRect per pixel would cost more than the pixel.
    int left = width, top = height, right = -1, bottom = -1;
    while (x != toX || y != toY) {
        if (x >= 0 && x < width && y >= 0 && y < height) {
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = pen_;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        const int twice = 2 * error;
        if (twice >= spanY + tieX) {
            error += spanY;
            x += stepX;
        }
        if (twice <= spanX - tieY) {
            error += spanX;
            y += stepY;
        }
    }
    if (right >= 0) touched_ |= QRect(QPoint(left, top), QPoint(right, bottom));
    MoveTo(toX, toY);
}

QRect ImageCanvas::TakeTouchedRect() { return std::exchange(touched_, QRect()); }

}  // namespace veltra
