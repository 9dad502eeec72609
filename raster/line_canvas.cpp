#include "line_canvas.h"

#include <algorithm>

namespace veltra {

LineCanvas::LineCanvas(int width, int height, const PixelLayout& layout, int originX, int originY)
    : width_(width), height_(height), layout_(layout), pen_(layout.ValueOf(0)), originX_(originX), originY_(originY) {}

void LineCanvas::SetPenColor(uint32_t color) { pen_ = layout_.ValueOf(color); }

void LineCanvas::MoveTo(int16_t x, int16_t y) {
    // In int: on a buffer far inside the desktop, a 16-bit coordinate less the
    // origin may lie beyond 16 bits.
    x_ = x - originX_;
    y_ = y - originY_;
}

bool LineCanvas::WhollyOnBuffer(int16_t x, int16_t y, PixelPoint& from, PixelPoint& span) const {
    const int toX = x - originX_, toY = y - originY_;
    from = {x_, y_};
    span = {toX - x_, toY - y_};
    return (span.x != 0 || span.y != 0) && OnBuffer(x_, y_) && OnBuffer(toX, toY);
}

std::optional<LineCanvas::Line> LineCanvas::WalkTo(int16_t x, int16_t y) {
    // Coordinates one by one, as MoveTo writes them: read as one, the pair
    // would stall on MoveTo's two stores.
    const PixelPoint from{x_, y_};
    const int toX = x - originX_, toY = y - originY_;
    x_ = toX;
    y_ = toY;
    // A zero-length line covers only its end pixel, which is left out.
    if (from.x == toX && from.y == toY) return std::nullopt;
    const LineWalk walk(toX - from.x, toY - from.y);
    // Most lines lie wholly on the buffer, and need neither clipping nor the
    // divisions that come with it.
    if (OnBuffer(from.x, from.y) && OnBuffer(toX, toY))
        return Line{walk, {from, from + walk.Offset(walk.a - 1, walk.MinorOfLast()), walk.ToHalfway(0, 0), walk.a}};
    const PixelRun run = Clipped(walk, from, width_, height_);
    if (run.count == 0) return std::nullopt;
    return Line{walk, run};
}

PixelRun LineCanvas::Clipped(const LineWalk& walk, PixelPoint from, int width, int height) {
    // The offsets from the start, along one axis, that lie on the buffer.
    struct Range {
        int low, high;
    };
    const auto onBuffer = [](int start, int step, int size) {
        return step > 0 ? Range{-start, size - 1 - start} : Range{start - (size - 1), start};
    };
    const Range x = onBuffer(from.x, walk.stepX, width);
    const Range y = onBuffer(from.y, walk.stepY, height);
    const Range major = walk.flat ? x : y, minor = walk.flat ? y : x;
    // The pixels on the buffer are one run, since both coordinates move one way only.
    int first = std::max(0, major.low);
    int last = std::min(walk.a - 1, major.high);
    if (minor.high < 0) return {};
    if (minor.low > 0) first = std::max(first, walk.FirstReaching(minor.low));
    if (minor.high < walk.b) last = std::min(last, walk.FirstReaching(minor.high + 1) - 1);
    if (first > last) return {};
    const int firstMinor = walk.MinorAt(first);
    return {from + walk.Offset(first, firstMinor), from + walk.Offset(last, walk.MinorAt(last)),
            walk.ToHalfway(first, firstMinor), last - first + 1};
}

}  // namespace veltra
