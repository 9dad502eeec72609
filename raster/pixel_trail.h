#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
// as segments, whole or in pieces, and for each pen in turn the pixel it
// wrote and how many of the points and of the segments, following the
// previous pen's, are its. A pixel written twice is there twice, and the
// later pen is the one it shows.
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

    // The server whose lines go on the trail whole; none do until told.
    void SetServerLines(ServerLines lines) { serverLines_ = lines; }
    // The pen the next points and segments are written with.
    void TakePen(uint32_t pixel) { pens_.push_back({pixel, 0, 0}); }
    // Room for `count` more points of the last pen, to be written in order
    // from the one returned; a pen must have been taken.
    TrailPoint* Extend(std::size_t count) {
        points_.resize(points_.size() + count);
        pens_.back().points += count;
        return points_.data() + points_.size() - count;
    }
    // Adds the line from (x, y) to the point (dx, dy) from it as segments of
    // the last pen, when it goes to the server whole, and tells whether it
    // did; a pen must have been taken.
    bool AddWhole(int x, int y, int dx, int dy) {
        const LinePieces pieces = serverLines_.PiecesOf(dx, dy);
        pieces.Lay(x, y, [this](LineSegment segment) {
            segments_.push_back(segment);
            ++pens_.back().segments;
        });
        return pieces.periods > 0;
    }

private:
    std::vector<TrailPoint> points_;
    std::vector<LineSegment> segments_;
    std::vector<Pen> pens_;
    ServerLines serverLines_;
};

}  // namespace veltra
