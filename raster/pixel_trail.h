#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace veltra {

// A pixel's place on a buffer, as two 16-bit coordinates. Made without
// coordinates, a point holds none yet: room for a line's points is then made
// without writing it twice, once with zeros and once with the points.
struct TrailPoint {
    TrailPoint() {}  // leaves the coordinates unset, on purpose
    TrailPoint(int16_t x, int16_t y) : x(x), y(y) {}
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
    // Room for `count` more points of the last pen, to be written in order
    // from the one returned; a pen must have been taken.
    TrailPoint* Extend(std::size_t count) {
        points_.resize(points_.size() + count);
        pens_.back().points += count;
        return points_.data() + points_.size() - count;
    }

private:
    std::vector<TrailPoint> points_;
    std::vector<Pen> pens_;
};

}  // namespace veltra
