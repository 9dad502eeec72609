#include "server_lines.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "every_frame.h"
#include "pixel_canvas.h"

namespace veltra {

namespace {

struct Spans {
    int major, minor;  // along the axis the line spans farther, and the other
};

// One of the eight octants: whether the major axis is y, and whether the line
// runs towards smaller coordinates along each axis. A line with no extent
// along its minor axis counts as running towards larger ones there.
int OctantOf(int dx, int dy) {
    const bool steep = std::abs(dy) > std::abs(dx);
    const int major = steep ? dy : dx, minor = steep ? dx : dy;
    return (steep ? 4 : 0) | (major < 0 ? 2 : 0) | (minor < 0 ? 1 : 0);
}

// A line of spans a and b passes halfway between two pixels at some step i
// when 2ib = a modulo 2a, which some i solves exactly when b is not 0 and a
// holds more factors of 2 than b.
bool HasTies(Spans spans) {
    return spans.minor != 0 && __builtin_ctz(static_cast<unsigned>(spans.major)) >
                                   __builtin_ctz(static_cast<unsigned>(spans.minor));
}

int TrustBit(int octant, bool ties) { return octant + (ties ? 8 : 0); }

// The test lines of each octant, short enough for a small image: the level
// and the diagonal ones, lines with no tie of slopes between, and lines with
// ties of several slopes.
constexpr std::array<Spans, 17> kTestSpans{{{1, 0}, {7, 0}, {5, 5}, {3, 1}, {7, 3}, {9, 4}, {6, 2}, {13, 5}, {15, 7},
                                            {2, 1}, {4, 1}, {4, 3}, {6, 1}, {10, 3}, {12, 2}, {14, 4}, {16, 6}}};
constexpr int kCell = 18;  // room for the longest test line and a pixel around it

// The test line of `spans` in `octant`, inside the cell whose top left is (left, top).
LineSegment TestLine(Spans spans, int octant, int left, int top) {
    const bool steep = octant & 4;
    const int major = octant & 2 ? -spans.major : spans.major, minor = octant & 1 ? -spans.minor : spans.minor;
    const int dx = steep ? minor : major, dy = steep ? major : minor;
    const int x1 = left + 1 + (dx < 0 ? -dx : 0), y1 = top + 1 + (dy < 0 ? -dy : 0);
    return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x1 + dx),
            static_cast<int16_t>(y1 + dy)};
}

}  // namespace

VELTRA_EVERY_FRAME bool PassesHalfwayBetweenPixels(int dx, int dy) {
    const int spanX = std::abs(dx), spanY = std::abs(dy);
    return HasTies({std::max(spanX, spanY), std::min(spanX, spanY)});
}

std::vector<bool> CanvasPixels(const std::vector<LineSegment>& segments, int width, int height) {
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const ClipRect whole{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
    PixelCanvas canvas({pixels.data(), width, height, width, kXrgb8888}, [whole] { return whole; });
    canvas.SetPenColor(0x00FFFFFF);
    for (const LineSegment& segment : segments) {
        canvas.MoveTo(segment.x1, segment.y1);
        canvas.LineTo(segment.x2, segment.y2);
    }
    std::vector<bool> lit(pixels.size());
    std::transform(pixels.begin(), pixels.end(), lit.begin(), [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
    return lit;
}

ServerLines ServerLines::Judge(const Draw& draw) {
    // A cell for each test line: a column for each of its spans, a row for each octant.
    const int width = static_cast<int>(kTestSpans.size()) * kCell, height = 8 * kCell;
    std::vector<LineSegment> lines;
    for (int octant = 0; octant < 8; ++octant)
        for (std::size_t i = 0; i < kTestSpans.size(); ++i)
            lines.push_back(TestLine(kTestSpans[i], octant, static_cast<int>(i) * kCell, octant * kCell));
    const std::vector<bool> drawn = draw(lines, width, height);
    const std::vector<bool> expected = CanvasPixels(lines, width, height);
    ServerLines judged;
    if (drawn.size() != expected.size()) return judged;

    uint16_t failed = 0;
    for (int octant = 0; octant < 8; ++octant) {
        for (std::size_t i = 0; i < kTestSpans.size(); ++i) {
            const int left = static_cast<int>(i) * kCell, top = octant * kCell;
            for (int y = top; y < top + kCell; ++y)
                for (int x = left; x < left + kCell; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * width + x;
                    if (drawn[at] != expected[at]) failed |= 1 << TrustBit(octant, HasTies(kTestSpans[i]));
                }
        }
    }
    for (int octant = 0; octant < 8; ++octant) {
        // Lines with ties are trusted only where lines without them are too.
        if (failed & (1 << TrustBit(octant, false))) continue;
        judged.trusted_ |= 1 << TrustBit(octant, false);
        if (!(failed & (1 << TrustBit(octant, true)))) judged.trusted_ |= 1 << TrustBit(octant, true);
    }
    return judged;
}

VELTRA_EVERY_FRAME bool ServerLines::DrawsLikeCanvas(int dx, int dy) const {
    return (dx != 0 || dy != 0) && (trusted_ >> TrustBit(OctantOf(dx, dy), PassesHalfwayBetweenPixels(dx, dy)) & 1);
}

}  // namespace veltra
