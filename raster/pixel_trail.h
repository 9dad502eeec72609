#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace veltra {

// A pixel's place on a buffer, as two 16-bit coordinates.
struct TrailPoint {
    int16_t x, y;
};

// The pixels a canvas wrote, in the order it wrote them, for a screen that is
// to be given exactly those pixels rather than a rectangle around them: every
// point, and for each pen in turn the pixel it wrote and how many of the
// points, following the previous pen's, are its. A pixel written twice is
// there twice, and the later pen is the one it shows.
class PixelTrail {
public:
    struct Pen {
        uint32_t pixel;
        std::size_t points;
    };

    const std::vector<TrailPoint>& Points() const { return points_; }
    const std::vector<Pen>& Pens() const { return pens_; }
    // Forgets every point and pen, keeping the room they took.
    void Clear() {
        points_.clear();
        pens_.clear();
    }

    // The pen the next points are written with.
    void TakePen(uint32_t pixel) { pens_.push_back({pixel, 0}); }
    // One pixel more of the last pen; a pen must have been taken.
    void Add(int x, int y) {
        points_.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        ++pens_.back().points;
    }

private:
    std::vector<TrailPoint> points_;
    std::vector<Pen> pens_;
};

}  // namespace veltra
