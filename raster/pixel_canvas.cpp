#include "pixel_canvas.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>


namespace veltra {

namespace {

// A pixel's position, or its offset from another.
struct Point {
    int x, y;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point& operator+=(Point other) { return *this = *this + other; }
};

}  // namespace

// The pixels of a line, one to each step along its major axis, the one it
// spans farther along. With a and b its spans along the major and the minor
// axis, pixel i (0 <= i < a) lies i along the major axis from the start and
// MinorAt(i) along the minor one: i * b / a rounded to the nearest pixel, and
// from halfway between two pixels to the one with the smaller coordinate, as
// GDI does. In integers, MinorAt(i) = floor((2 i b + a - tie) / 2a), where tie
// is 1 when the minor axis runs towards larger coordinates (a half rounds
// down) and 0 when it runs towards smaller ones (a half rounds up, which is
// again the smaller coordinate).
struct PixelCanvas::Walk {
    Walk(int dx, int dy, std::ptrdiff_t stride) {
        const int spanX = std::abs(dx), spanY = std::abs(dy);
        flat = spanX >= spanY;
        a = std::max(spanX, spanY);
        b = std::min(spanX, spanY);
        tie = (flat ? dy : dx) > 0 ? 1 : 0;
        stepX = dx > 0 ? 1 : -1;
        stepY = dy > 0 ? 1 : -1;
        const std::ptrdiff_t pixelsPerX = stepX, pixelsPerY = dy > 0 ? stride : -stride;
        pixelsPerMajor = flat ? pixelsPerX : pixelsPerY;
        pixelsPerMinor = flat ? pixelsPerY : pixelsPerX;
    }

    bool flat;  // the major axis is x
    int a, b, tie;
    int stepX, stepY;  // +1 or -1
    std::ptrdiff_t pixelsPerMajor, pixelsPerMinor;  // pointer steps in the buffer

    // Where pixel i lies from the start, with `minor` its MinorAt(i).
    Point Offset(int i, int minor) const {
        return flat ? Point{stepX * i, stepY * minor} : Point{stepX * minor, stepY * i};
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

    // Visits `count` pixels of the line from `at`, whose ToHalfway() is
    // `toHalfway`: visit(at) at each, then a step of `perMajor`, and of
    // `perMinor` too when the line steps along its minor axis there.
    template <typename Place, typename Step, typename Visit>
    void Steps(Place at, Step perMajor, Step perMinor, int toHalfway, int count, Visit visit) const {
        const int growth = 2 * b, shrink = 2 * a;
        for (; count > 0; --count) {
            visit(at);
            at += perMajor;
            toHalfway += growth;
            if (toHalfway >= 0) {
                at += perMinor;
                toHalfway -= shrink;
            }
        }
    }

    // Writes `count` pixels of the line from `pixel`, whose ToHalfway() is `toHalfway`.
    template <typename Pixel>
    void Write(Pixel* pixel, Pixel color, int toHalfway, int count) const {
        // In locals: a store through a Pixel* might alias any unsigned or int member.
        const std::ptrdiff_t perMajor = pixelsPerMajor, perMinor = pixelsPerMinor;
        Steps(pixel, perMajor, perMinor, toHalfway, count, [color](Pixel* at) { *at = color; });
    }

    // Adds `count` pixels of the line from (x, y), whose ToHalfway() is
    // `toHalfway`, to `trail`.
    void Trace(int x, int y, int toHalfway, int count, PixelTrail& trail) const {
        const Point perX{stepX, 0}, perY{0, stepY};
        TrailPoint* next = trail.Extend(static_cast<std::size_t>(count));
        Steps(Point{x, y}, flat ? perX : perY, flat ? perY : perX, toHalfway, count, [&next](Point at) {
            *next++ = {static_cast<int16_t>(at.x), static_cast<int16_t>(at.y)};
        });
    }
};

PixelCanvas::PixelCanvas(PixelBuffer pixels, std::function<ClipRect()> clipBox, int originX,
                                            int originY)
    : pixels_(pixels),
      clipBox_(std::move(clipBox)),
      originX_(originX),
      originY_(originY),
      pen_(pixels.layout.ValueOf(0)) {}

PixelCanvas::PixelCanvas(PixelTrail& trail, PixelBuffer screen, ClipRect reach, int originX,
                                            int originY)
    : pixels_(screen),
      reach_(reach),
      originX_(originX),
      originY_(originY),
      pen_(screen.layout.ValueOf(0)),
      trail_(&trail) {
    trail_->TakePen(pen_);
}

ClipRect PixelCanvas::ClipBox() { return clipBox_ ? clipBox_() : reach_; }

void PixelCanvas::SetPenColor(uint32_t color) {
    pen_ = pixels_.layout.ValueOf(color);
    if (trail_) trail_->TakePen(pen_);
}

void PixelCanvas::MoveTo(int16_t x, int16_t y) {
    // In int: on a buffer far inside the desktop, a 16-bit coordinate less the
    // origin may lie beyond 16 bits.
    x_ = x - originX_;
    y_ = y - originY_;
}

inline bool PixelCanvas::OnImage(int x, int y) const {
    return x >= 0 && x < pixels_.width && y >= 0 && y < pixels_.height;
}

inline void PixelCanvas::Touch(int firstX, int firstY, int lastX, int lastY) {
    // Both coordinates move one way only, so the two ends bound the pixels.
    touched_.left = std::min({touched_.left, firstX, lastX});
    touched_.right = std::max({touched_.right, firstX, lastX});
    touched_.top = std::min({touched_.top, firstY, lastY});
    touched_.bottom = std::max({touched_.bottom, firstY, lastY});
}

inline void PixelCanvas::Write(const Walk& walk, int x, int y, int toHalfway, int count) {
    if (trail_) return walk.Trace(x, y, toHalfway, count, *trail_);
    const std::ptrdiff_t at = y * pixels_.stride + x;
    if (pixels_.layout.bytes == 2)
        walk.Write(static_cast<uint16_t*>(pixels_.bits) + at, static_cast<uint16_t>(pen_), toHalfway, count);
    else walk.Write(static_cast<uint32_t*>(pixels_.bits) + at, pen_, toHalfway, count);
}

void PixelCanvas::LineTo(int16_t x, int16_t y) {
    // Coordinates one by one, as MoveTo writes them: read as one, the pair
    // would stall on MoveTo's two stores.
    const int fromX = x_, fromY = y_;
    const int toX = x - originX_, toY = y - originY_;
    x_ = toX;
    y_ = toY;
    // A zero-length line covers only its end pixel, which is left out.
    if (fromX == toX && fromY == toY) return;
    // Most lines lie wholly on the image, and need neither clipping nor the
    // divisions that come with it.
    if (!OnImage(fromX, fromY) || !OnImage(toX, toY)) return DrawClipped(fromX, fromY, toX, toY);

    const Walk walk(toX - fromX, toY - fromY, pixels_.stride);
    if (!trail_ || !trail_->AddWhole(fromX, fromY, toX - fromX, toY - fromY))
        Write(walk, fromX, fromY, walk.ToHalfway(0, 0), walk.a);
    const Point last = Point{fromX, fromY} + walk.Offset(walk.a - 1, walk.MinorOfLast());
    Touch(fromX, fromY, last.x, last.y);
}

void PixelCanvas::DrawClipped(int fromX, int fromY, int toX, int toY) {
    const Walk walk(toX - fromX, toY - fromY, pixels_.stride);
    // The offsets from the start, along one axis, that lie on the buffer.
    struct Range {
        int low, high;
    };
    const auto onImage = [](int from, int step, int size) {
        return step > 0 ? Range{-from, size - 1 - from} : Range{from - (size - 1), from};
    };
    const Range x = onImage(fromX, walk.stepX, pixels_.width);
    const Range y = onImage(fromY, walk.stepY, pixels_.height);
    const Range major = walk.flat ? x : y, minor = walk.flat ? y : x;
    // The pixels on the buffer are one run, since both coordinates move one way only.
    int first = std::max(0, major.low);
    int last = std::min(walk.a - 1, major.high);
    if (minor.high < 0) return;
    if (minor.low > 0) first = std::max(first, walk.FirstReaching(minor.low));
    if (minor.high < walk.b) last = std::min(last, walk.FirstReaching(minor.high + 1) - 1);
    if (first > last) return;

    const Point start{fromX, fromY};
    const int firstMinor = walk.MinorAt(first);
    const Point firstPixel = start + walk.Offset(first, firstMinor);
    Write(walk, firstPixel.x, firstPixel.y, walk.ToHalfway(first, firstMinor), last - first + 1);
    const Point lastPixel = start + walk.Offset(last, walk.MinorAt(last));
    Touch(firstPixel.x, firstPixel.y, lastPixel.x, lastPixel.y);
}

TouchedPixels PixelCanvas::TakeTouched() {
    const TouchedPixels touched = touched_;
    touched_ = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    return touched;
}

}  // namespace veltra
