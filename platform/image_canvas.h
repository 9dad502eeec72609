#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "drawing_surface.h"

namespace veltra {

// The saver's drawing surface: lines written pixel by pixel into the scan lines
// of a QImage, one pixel wide, each from its start towards its end with the end
// pixel left out. QPainter is no substitute: with a flat cap it drops the pixel
// that comes last in coordinate order, which for a line drawn leftwards or
// upwards is its start point, and the solid's vertex pixels would go missing.
class ImageCanvas : public DrawingSurface {
public:
    // `image` must be Format_RGB32 and outlive the canvas; `clipBox` tells what
    // part of it drawing can reach at the moment it is asked.
    ImageCanvas(QImage& image, std::function<ClipRect()> clipBox);

    ClipRect ClipBox() override;
    void SetPenColor(uint32_t color) override;
    void MoveTo(int16_t x, int16_t y) override;
    void LineTo(int16_t x, int16_t y) override;

    // The bounding box of every pixel written since the last call (empty when
    // none), so that only that part of the screen needs flushing.
    QRect TakeTouchedRect();

private:
    QImage& image_;
    std::function<ClipRect()> clipBox_;
    QRgb pen_ = qRgb(0, 0, 0);
    int x_ = 0;
    int y_ = 0;
    QRect touched_;
};

}  // namespace veltra
