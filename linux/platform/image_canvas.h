#pragma once

#include <QImage>
#include <QRect>
#include <climits>
#include <functional>

#include "drawing_surface.h"

namespace veltra {

// The saver's drawing surface: lines written pixel by pixel into the scan lines
// of a QImage, one pixel wide, each from its start towards its end with the end
// pixel left out, covering the pixels GDI's lines cover. QPainter is no
// substitute: with a flat cap it drops the pixel that comes last in coordinate
// order, which for a line drawn leftwards or upwards is its start point, and
// the solid's vertex pixels would go missing.
class ImageCanvas : public DrawingSurface {
public:
    // `image` must be Format_RGB32 and outlive the canvas, and keep its size and
    // its pixel buffer while the canvas lives: the canvas writes into the buffer
    // it has when the canvas is made. `clipBox` tells what part of it drawing
    // can reach at the moment it is asked. Lines are clipped to the image:
    // pixels off it are left out, the others drawn where they lie.
    ImageCanvas(QImage& image, std::function<ClipRect()> clipBox);

    ClipRect ClipBox() override;
    void SetPenColor(uint32_t color) override;
    void MoveTo(int16_t x, int16_t y) override;
    void LineTo(int16_t x, int16_t y) override;

    // The bounding box of every pixel written since the last call (empty when
    // none), so that only that part of the screen needs flushing.
    QRect TakeTouchedRect();

private:
    bool OnImage(int x, int y) const;
    // The part of a line that lies on the image, for a line with an end off it.
    void DrawClipped(int fromX, int fromY, int toX, int toY);
    // Widens the touched rectangle to take in the pixels of a line from `first` to `last`.
    void Touch(QPoint first, QPoint last);

    // The image's pixels, taken once: the image keeps its buffer meanwhile.
    QRgb* bits_;
    int width_, height_;
    qsizetype stride_;  // in pixels
    std::function<ClipRect()> clipBox_;
    QRgb pen_ = qRgb(0, 0, 0);
    int x_ = 0, y_ = 0;  // where the next line starts
    // The touched rectangle as plain bounds, inclusive; nothing is touched
    // while right_ < left_, and each line's pixels widen them by min and max.
    int left_ = INT_MAX, top_ = INT_MAX, right_ = INT_MIN, bottom_ = INT_MIN;
};

}  // namespace veltra
