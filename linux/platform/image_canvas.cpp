#include "image_canvas.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace veltra {

// The pixels of a line, one to each step along its major axis, the one it
// spans farther along. With a and b its spans along the major and the minor
// axis, pixel i (0 <= i < a) lies i along the major axis from the start and
// MinorAt(i) along the minor one: i * b / a rounded to the nearest pixel, and
// from halfway between two pixels to the one with the smaller coordinate, as
// GDI does. In integers, MinorAt(i) = floor((2 i b + a - tie) / 2a), where tie
// is 1 when the minor axis runs towards larger coordinates (a half rounds
// down) and 0 when it runs towards smaller ones (a half rounds up, which is
// again the smaller coordinate).
struct ImageCanvas::Walk {
    Walk(int dx, int dy, qsizetype stride) {
        const int spanX = std::abs(dx), spanY = std::abs(dy);
        flat = spanX >= spanY;
        a = std::max(spanX, spanY);
        b = std::min(spanX, spanY);
        tie = (flat ? dy : dx) > 0 ? 1 : 0;
        stepX = dx > 0 ? 1 : -1;
        stepY = dy > 0 ? 1 : -1;
        const qsizetype pixelsPerX = stepX, pixelsPerY = dy > 0 ? stride : -stride;
        pixelsPerMajor = flat ? pixelsPerX : pixelsPerY;
        pixelsPerMinor = flat ? pixelsPerY : pixelsPerX;
    }

    bool flat;  // the major axis is x
    int a, b, tie;
    int stepX, stepY;  // +1 or -1
    qsizetype pixelsPerMajor, pixelsPerMinor;  // pointer steps in the image

    // Where pixel i lies from the start, with `minor` its MinorAt(i).
    QPoint Offset(int i, int minor) const {
        return flat ? QPoint(stepX * i, stepY * minor) : QPoint(stepX * minor, stepY * i);
    }

    int MinorAt(int i) const {
        return static_cast<int>((2 * int64_t{i} * b + a - tie) / (2 * int64_t{a}));
    }

    // MinorAt(a - 1) without the division: the last step along the major axis
    // is also one along the minor axis when 2b + tie > a.
    int MinorOfLast() const { return b - (2 * b + tie > a ? 1 : 0); }

    // The first i with MinorAt(i) >= k, for k >= 1; at least a when none is.
    int FirstReaching(int k) const {
        if (b == 0) return a;
        const int64_t i = ((2 * int64_t{k} - 1) * a + tie + 2 * int64_t{b} - 1) / (2 * int64_t{b});
        return static_cast<int>(std::min(i, int64_t{a}));
    }

    // What decides the steps along the minor axis, at pixel i with minor
    // offset `minor`: below 0 while the next pixel keeps that offset. Each
    // step along the major axis adds 2b, and the one that brings it to 0 or
    // more is a step along the minor axis too, which takes 2a off again.
    int ToHalfway(int i, int minor) const {
        return static_cast<int>(2 * (int64_t{i} * b - int64_t{minor} * a)) - a - tie;
    }

    // Writes `count` pixels of the line from `pixel`, whose ToHalfway() is `toHalfway`.
    template <typename Pixel>
    void Write(Pixel* pixel, Pixel color, int toHalfway, int count) const {
        // In locals: a store through a Pixel* might alias any unsigned or int member.
        const qsizetype perMajor = pixelsPerMajor, perMinor = pixelsPerMinor;
        const int growth = 2 * b, shrink = 2 * a;
        for (; count > 0; --count) {
            *pixel = color;
            pixel += perMajor;
            toHalfway += growth;
            if (toHalfway >= 0) {
                pixel += perMinor;
                toHalfway -= shrink;
            }
        }
    }
};

ImageCanvas::ImageCanvas(QImage& image, std::function<ClipRect()> clipBox)
    : layout_(PixelLayoutOf(image.format())),
      bits_(layout_ ? image.bits() : nullptr),
      width_(layout_ ? image.width() : 0),
      height_(layout_ ? image.height() : 0),
      stride_(layout_ ? image.bytesPerLine() / layout_->bytes : 0),
      clipBox_(std::move(clipBox)) {
    SetPenColor(0);
}

ClipRect ImageCanvas::ClipBox() { return clipBox_(); }

void ImageCanvas::SetPenColor(uint32_t color) {
    if (layout_) pen_ = layout_->ValueOf(color);
}

void ImageCanvas::MoveTo(int16_t x, int16_t y) {
    x_ = x;
    y_ = y;
}

inline bool ImageCanvas::OnImage(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_;
}

inline void ImageCanvas::Touch(QPoint first, QPoint last) {
    // Both coordinates move one way only, so the two ends bound the pixels.
    left_ = std::min({left_, first.x(), last.x()});
    right_ = std::max({right_, first.x(), last.x()});
    top_ = std::min({top_, first.y(), last.y()});
    bottom_ = std::max({bottom_, first.y(), last.y()});
}

inline void ImageCanvas::Write(const Walk& walk, QPoint first, int toHalfway, int count) {
    const qsizetype at = first.y() * stride_ + first.x();
    if (layout_->bytes == 2)
        walk.Write(reinterpret_cast<uint16_t*>(bits_) + at, static_cast<uint16_t>(pen_), toHalfway, count);
    else
        walk.Write(reinterpret_cast<uint32_t*>(bits_) + at, pen_, toHalfway, count);
}

void ImageCanvas::LineTo(int16_t toX, int16_t toY) {
    // Coordinates one by one, as MoveTo writes them: read as one, the pair
    // would stall on MoveTo's two stores.
    const int fromX = x_, fromY = y_;
    x_ = toX;
    y_ = toY;
    // A zero-length line covers only its end pixel, which is left out.
    if (fromX == toX && fromY == toY) return;
    // Most lines lie wholly on the image, and need neither clipping nor the
    // divisions that come with it.
    if (!OnImage(fromX, fromY) || !OnImage(toX, toY)) return DrawClipped(fromX, fromY, toX, toY);

    const Walk walk(toX - fromX, toY - fromY, stride_);
    const QPoint start(fromX, fromY);
    Write(walk, start, walk.ToHalfway(0, 0), walk.a);
    Touch(start, start + walk.Offset(walk.a - 1, walk.MinorOfLast()));
}

void ImageCanvas::DrawClipped(int fromX, int fromY, int toX, int toY) {
    const Walk walk(toX - fromX, toY - fromY, stride_);
    // The offsets from the start, along one axis, that lie on the image.
    struct Range {
        int low, high;
    };
    const auto onImage = [](int from, int step, int size) {
        return step > 0 ? Range{-from, size - 1 - from} : Range{from - (size - 1), from};
    };
    const Range x = onImage(fromX, walk.stepX, width_);
    const Range y = onImage(fromY, walk.stepY, height_);
    const Range major = walk.flat ? x : y, minor = walk.flat ? y : x;
    // The pixels on the image are one run, since both coordinates move one way only.
    int first = std::max(0, major.low);
    int last = std::min(walk.a - 1, major.high);
    if (minor.high < 0) return;
    if (minor.low > 0) first = std::max(first, walk.FirstReaching(minor.low));
    if (minor.high < walk.b) last = std::min(last, walk.FirstReaching(minor.high + 1) - 1);
    if (first > last) return;

    const QPoint start(fromX, fromY);
    const int firstMinor = walk.MinorAt(first);
    const QPoint firstPixel = start + walk.Offset(first, firstMinor);
    Write(walk, firstPixel, walk.ToHalfway(first, firstMinor), last - first + 1);
    Touch(firstPixel, start + walk.Offset(last, walk.MinorAt(last)));
}

QRect ImageCanvas::TakeTouchedRect() {
    const QRect touched =
        right_ < left_ ? QRect() : QRect(QPoint(left_, top_), QPoint(right_, bottom_));
    left_ = top_ = INT_MAX;
    right_ = bottom_ = INT_MIN;
    return touched;
}

}  // namespace veltra
