#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "every_frame.h"
#include "server_lines.h"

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
// point, the lines that the screen's server draws itself on the same pixels
// as whole segments, and for each pen in turn the pixel it wrote and how many
// of the points and of the segments, following the previous pen's, are its.
// A pixel written twice is there twice, and the later pen is the one it shows.
//
// What a frame adds to a trail is flattened into the adding function, the
// vector's own growth with it, which would otherwise lie on pages of code
// away from the frame's.
class PixelTrail {
public:
    struct Pen {
        uint32_t pixel;
        std::size_t points;
        std::size_t segments;
    };

    const std::vector<TrailPoint>& Points() const { return points_; }
    const std::vector<LineSegment>& Segments() const { return segments_; }
    const std::vector<Pen>& Pens() const { return pens_; }
    // Forgets every point, segment and pen, keeping the room they took.
    void Clear() {
        points_.clear();
        segments_.clear();
        pens_.clear();
    }

    // The lines that go on the trail whole, as segments; none until told.
    void SetServerLines(ServerLines lines) { serverLines_ = lines; }
    // Whether the line from a point to the one (dx, dy) from it goes on the trail whole.
    bool TakesWhole(int dx, int dy) const { return serverLines_.DrawsLikeCanvas(dx, dy); }

    // The pen the next points and segments are written with.
    VELTRA_EVERY_FRAME [[gnu::flatten]] void TakePen(uint32_t pixel) { pens_.push_back({pixel, 0, 0}); }
    // Room for `count` more points of the last pen, to be written in order
    // from the one returned; a pen must have been taken.
    VELTRA_EVERY_FRAME [[gnu::flatten]] TrailPoint* Extend(std::size_t count) {
        points_.resize(points_.size() + count);
        pens_.back().points += count;
        return points_.data() + points_.size() - count;
    }

    // A line of the last pen, whole; a pen must have been taken.
    VELTRA_EVERY_FRAME [[gnu::flatten]] void AddSegment(LineSegment segment) {
        segments_.push_back(segment);
        ++pens_.back().segments;
    }

private:
    std::vector<TrailPoint> points_;
    std::vector<LineSegment> segments_;
    std::vector<Pen> pens_;
    ServerLines serverLines_;
};

}  // namespace veltra
