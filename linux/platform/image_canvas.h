#pragma once

#include <QImage>
#include <QRect>
#include <climits>
#include <functional>
#include <optional>

#include "drawing_surface.h"
#include "image_pixels.h"

namespace veltra {

// The saver's drawing surface: lines written pixel by pixel into the scan lines
// of a QImage, one pixel wide, each from its start towards its end with the end
// pixel left out, covering the pixels GDI's lines cover, in whichever pixel
// layout the image has (PixelLayoutOf): the pen's colour is made the image's
// pixel once, when it is set, and then only copied. QPainter is no
// substitute: with a flat cap it drops the pixel that comes last in coordinate
// order, which for a line drawn leftwards or upwards is its start point, and
// the solid's vertex pixels would go missing.
class ImageCanvas : public DrawingSurface {
public:
    // `image` must outlive the canvas, and keep its size and its pixel buffer
    // while the canvas lives: the canvas writes into the buffer it has when the
    // canvas is made. On an image of a format that PixelLayoutOf does not know
    // the canvas draws nothing. `clipBox` tells what part of it drawing can
    // reach at the moment it is asked. Lines are clipped to the image: pixels
    // off it are left out, the others drawn where they lie.
    ImageCanvas(QImage& image, std::function<ClipRect()> clipBox);

    // Whether the canvas can write the pixels of `image`.
    static bool CanDrawOn(const QImage& image) { return PixelLayoutOf(image.format()).has_value(); }

    ClipRect ClipBox() override;
    void SetPenColor(uint32_t color) override;
    void MoveTo(int16_t x, int16_t y) override;
    void LineTo(int16_t x, int16_t y) override;

    // The bounding box of every pixel written since the last call (empty when
    // none), so that only that part of the screen needs flushing.
    QRect TakeTouchedRect();

private:
    struct Walk;  // the pixels of one line

    bool OnImage(int x, int y) const;
    // Writes `count` pixels of a line from `first`, whose ToHalfway() is
    // `toHalfway`, in the image's pixel size.
    void Write(const Walk& walk, QPoint first, int toHalfway, int count);
    // The part of a line that lies on the image, for a line with an end off it.
    void DrawClipped(int fromX, int fromY, int toX, int toY);
    // Widens the touched rectangle to take in the pixels of a line from `first` to `last`.
    void Touch(QPoint first, QPoint last);

    // The image's pixels, taken once: the image keeps its buffer meanwhile.
    // An image the canvas cannot write counts as one of no pixels at all.
    std::optional<PixelLayout> layout_;
    uchar* bits_;
    int width_, height_;
    qsizetype stride_;  // in pixels
    std::function<ClipRect()> clipBox_;
    uint32_t pen_ = 0;  // the pen's colour as a pixel of the image
    int x_ = 0, y_ = 0;  // where the next line starts
    // The touched rectangle as plain bounds, inclusive; nothing is touched
    // while right_ < left_, and each line's pixels widen them by min and max.
    int left_ = INT_MAX, top_ = INT_MAX, right_ = INT_MIN, bottom_ = INT_MIN;
};

}  // namespace veltra
