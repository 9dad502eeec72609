#include "server_lines.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <utility>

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

// The lines without ties that light the canvas's pixels of a line with ties,
// along its major and minor axis: `periods` times `first` and then `second`.
struct PeriodHalves {
    int periods;
    Spans first, second;
};

// A line with ties of spans a and b is g = gcd(a, b) times its period, of
// spans p = a / g and q = b / g, which passes halfway between two pixels once,
// at its middle (p is even, q odd). Of the fractions next to q / p among those
// of denominators below p, B / A < q / p < B' / A', qA - pB = 1 and
// A + A' = p, B + B' = q; A and A' are odd, so neither line has a tie. A line
// of (A, B) and then one of (A', B') runs below the period's line by less than
// 1 / p everywhere between its ends, and meets it at both: every step of the
// period lies at least 1 / p from halfway but the middle one, so each keeps
// its nearest pixel, and the middle one takes the lower. (A', B') and then
// (A, B) runs above it instead, and the middle takes the upper.
PeriodHalves HalvesOf(Spans spans, bool halfRoundsDown) {
    const int periods = std::gcd(spans.major, spans.minor);
    const int p = spans.major / periods, q = spans.minor / periods;
    // A, the inverse of q modulo p, by Euclid's algorithm: each r is t q modulo p.
    int r = p, nextR = q, t = 0, nextT = 1;
    while (nextR != 0) {
        const int k = r / nextR;
        r = std::exchange(nextR, r - k * nextR);
        t = std::exchange(nextT, t - k * nextT);
    }
    const int A = t < 0 ? t + p : t, B = (q * A - 1) / p;
    const Spans below{A, B}, above{p - A, q - B};
    return halfRoundsDown ? PeriodHalves{periods, below, above} : PeriodHalves{periods, above, below};
}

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

bool PassesHalfwayBetweenPixels(int dx, int dy) {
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

bool ServerLines::DrawsLikeCanvas(int dx, int dy) const {
    return (dx != 0 || dy != 0) && (trusted_ >> TrustBit(OctantOf(dx, dy), PassesHalfwayBetweenPixels(dx, dy)) & 1);
}

LinePieces ServerLines::PiecesOf(int dx, int dy) const {
    if (DrawsLikeCanvas(dx, dy)) return {1, {dx, dy}, {0, 0}};
    if (!PassesHalfwayBetweenPixels(dx, dy)) return {};
    const bool flat = std::abs(dx) >= std::abs(dy);
    const int major = flat ? dx : dy, minor = flat ? dy : dx;
    // The canvas takes the smaller coordinate at a tie: the lower pixel along
    // the minor axis when it runs towards larger coordinates.
    const PeriodHalves halves = HalvesOf({std::abs(major), std::abs(minor)}, minor > 0);
    // Two segments of 8 bytes a period against its p points of 4 bytes.
    if (4 * halves.periods >= std::abs(major)) return {};
    const auto step = [&](Spans spans) {
        const int along = major < 0 ? -spans.major : spans.major, across = minor < 0 ? -spans.minor : spans.minor;
        return flat ? LinePieces::Step{along, across} : LinePieces::Step{across, along};
    };
    const LinePieces pieces{halves.periods, step(halves.first), step(halves.second)};
    if (!DrawsLikeCanvas(pieces.first.dx, pieces.first.dy) || !DrawsLikeCanvas(pieces.second.dx, pieces.second.dy))
        return {};
    return pieces;
}

}  // namespace veltra
