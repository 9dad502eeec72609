#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace veltra {

// A pixel's position, or its offset from another.
struct PixelPoint {
    int x, y;
    PixelPoint operator+(PixelPoint other) const { return {x + other.x, y + other.y}; }
    PixelPoint& operator+=(PixelPoint other) { return *this = *this + other; }
};

// The pixels of a line, one to each step along its major axis, the one it
// spans farther along. With a and b its spans along the major and the minor
// axis, pixel i (0 <= i < a) lies i along the major axis from the start and
// MinorAt(i) along the minor one: i * b / a rounded to the nearest pixel, and
// from halfway between two pixels to the one with the smaller coordinate, as
// GDI does. In integers, MinorAt(i) = floor((2 i b + a - tie) / 2a), where tie
// is 1 when the minor axis runs towards larger coordinates (a half rounds
// down) and 0 when it runs towards smaller ones (a half rounds up, which is
// again the smaller coordinate).
struct LineWalk {
    LineWalk(int dx, int dy) {
        const int spanX = std::abs(dx), spanY = std::abs(dy);
        flat = spanX >= spanY;
        a = std::max(spanX, spanY);
        b = std::min(spanX, spanY);
        tie = (flat ? dy : dx) > 0 ? 1 : 0;
        stepX = dx > 0 ? 1 : -1;
        stepY = dy > 0 ? 1 : -1;
    }

    bool flat;  // the major axis is x
    int a, b, tie;
    int stepX, stepY;  // +1 or -1

    // Where pixel i lies from the start, with `minor` its MinorAt(i).
    PixelPoint Offset(int i, int minor) const {
        return flat ? PixelPoint{stepX * i, stepY * minor} : PixelPoint{stepX * minor, stepY * i};
    }

    int MinorAt(int i) const { return static_cast<int>((2 * int64_t{i} * b + a - tie) / (2 * int64_t{a})); }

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
    // `perMinor` too when the line steps along its minor axis there. `at` is
    // whatever the visit needs: a pointer into pixels, or a position.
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
};

// The pixels of a line that lie on a buffer: one run of `count` from `first`,
// whose ToHalfway() is `toHalfway`, to `last`; none when count is 0.
struct PixelRun {
    PixelPoint first, last;
    int toHalfway, count;
};

}  // namespace veltra
