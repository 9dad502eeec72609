/*
 * Stores the pen's pixel along the clipped run that LineCanvas works out for each line, and widens
 * a bounding box of what was written until the caller takes it.
 */
#include "pixel_canvas.h"

#include <algorithm>
#include <utility>

namespace veltra {

PixelCanvas::PixelCanvas(PixelBuffer pixels, std::function<ClipRect()> clipBox, int originX, int originY)
    : LineCanvas(pixels.width, pixels.height, pixels.layout, originX, originY),
      bits_(pixels.bits),
      stride_(pixels.stride),
      clipBox_(std::move(clipBox)) {}

ClipRect PixelCanvas::ClipBox() { return clipBox_(); }

// Pixel must have the layout's size, because stride_ and both steps count pixels, not bytes.
template <typename Pixel>
void PixelCanvas::Write(const LineWalk& walk, const PixelRun& run) const {
    // In locals: a store through a Pixel* might alias any unsigned or int member.
    const std::ptrdiff_t perX = walk.stepX, perY = walk.stepY > 0 ? stride_ : -stride_;
    const std::ptrdiff_t perMajor = walk.flat ? perX : perY, perMinor = walk.flat ? perY : perX;
    const auto color = static_cast<Pixel>(pen_);
    // With a stride of 65, a run from (3, 2) starts 2 * 65 + 3 = 133 pixels in.
    Pixel* const first = static_cast<Pixel*>(bits_) + run.first.y * stride_ + run.first.x;
    walk.Steps(first, perMajor, perMinor, run.toHalfway, run.count, [color](Pixel* at) { *at = color; });
}

void PixelCanvas::LineTo(int16_t x, int16_t y) {
    const std::optional<Line> line = WalkTo(x, y);
    if (!line) return;
    if (layout_.bytes == 2) Write<uint16_t>(line->walk, line->run);
    else Write<uint32_t>(line->walk, line->run);
    // Both coordinates move one way only, so the two ends bound the pixels.
    const PixelPoint first = line->run.first, last = line->run.last;
    // A line may run either way, so both ends are compared: from (5, 5) to (2, 5), first.x is 5
    // and last.x 3.
    touched_.left = std::min({touched_.left, first.x, last.x});
    touched_.right = std::max({touched_.right, first.x, last.x});
    touched_.top = std::min({touched_.top, first.y, last.y});
    touched_.bottom = std::max({touched_.bottom, first.y, last.y});
}

// The inverted extremes make None() true and give way to the first pixel written.
TouchedPixels PixelCanvas::TakeTouched() { return std::exchange(touched_, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}); }

}  // namespace veltra
