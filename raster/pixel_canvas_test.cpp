#include "pixel_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "color_cycle.h"
#include "frame_step.h"
#include "recording_canvas.h"
#include "server_lines.h"

namespace veltra {
namespace {

constexpr uint32_t kGreen = 0x0000FF00;

// The layouts of the saver's window at depths 24, 16 and 30, and the two pixel sizes among them.
constexpr PixelLayout kWindowLayouts[] = {kXrgb8888, kRgb565, kXrgb2101010};
constexpr PixelLayout kPixelSizes[] = {kXrgb8888, kRgb565};

struct Point {
    int x, y;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

// Appended, not summed: GCC 12's Release build warns of the sum's first copy.
std::string Name(Point p) {
    std::string name = "(";
    name += std::to_string(p.x);
    name += ", ";
    name += std::to_string(p.y);
    name += ")";
    return name;
}

// Pixels in memory as an image holds them, black at first: rows one pixel
// longer than the width, so that a walk that takes the one for the other goes
// astray, and each pixel the layout's size.
class Pixels {
public:
    Pixels(int width, int height, const PixelLayout& layout)
        : width_(width), height_(height), layout_(layout),
          bytes_(static_cast<size_t>(Stride()) * height * layout.bytes) {
        Fill(layout.ValueOf(0));
    }

    PixelBuffer Buffer() { return {bytes_.data(), width_, height_, Stride(), layout_}; }
    ClipRect Whole() const {
        return {0, 0, static_cast<int16_t>(width_), static_cast<int16_t>(height_)};
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

    uint32_t At(int x, int y) const {
        if (layout_.bytes == 2) {
            uint16_t pixel;
            std::memcpy(&pixel, Address(x, y), sizeof pixel);
            return pixel;
        }
        uint32_t pixel;
        std::memcpy(&pixel, Address(x, y), sizeof pixel);
        return pixel;
    }
    void Set(int x, int y, uint32_t pixel) {
        const uint16_t narrow = static_cast<uint16_t>(pixel);
        if (layout_.bytes == 2) std::memcpy(Address(x, y), &narrow, sizeof narrow);
        else std::memcpy(Address(x, y), &pixel, sizeof pixel);
    }
    // Every pixel, those past the end of each row too.
    void Fill(uint32_t pixel) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < Stride(); ++x) Set(x, y, pixel);
    }

    bool operator==(const Pixels& other) const { return bytes_ == other.bytes_; }

private:
    int Stride() const { return width_ + 1; }
    const unsigned char* Address(int x, int y) const {
        return bytes_.data() + (static_cast<size_t>(y) * Stride() + x) * layout_.bytes;
    }
    unsigned char* Address(int x, int y) {
        return bytes_.data() + (static_cast<size_t>(y) * Stride() + x) * layout_.bytes;
    }

    int width_, height_;
    PixelLayout layout_;
    std::vector<unsigned char> bytes_;
};

// The rule the canvas's lines are held to, written the plain way: Bresenham's
// walk from the start, one pixel a step, the end pixel left out; halfway
// between two pixels, the one above or to the left, as GDI takes it; every
// pixel off the image skipped. Calls visit(x, y) for each pixel on the image.
template <typename Visit>
void PlainWalk(Point from, Point to, int width, int height, Visit visit) {
    const int spanX = std::abs(to.x - from.x), stepX = from.x < to.x ? 1 : -1;
    const int spanY = -std::abs(to.y - from.y), stepY = from.y < to.y ? 1 : -1;
    const int tieX = stepX > 0 ? 1 : 0, tieY = stepY > 0 ? 1 : 0;
    int error = spanX + spanY;
    int x = from.x, y = from.y;
    while (x != to.x || y != to.y) {
        if (x >= 0 && x < width && y >= 0 && y < height) visit(x, y);
        const int twice = 2 * error;
        if (twice >= spanY + tieX) {
            error += spanY;
            x += stepX;
        }
        if (twice <= spanX - tieY) {
            error += spanX;
            y += stepY;
        }
    }
}

// Draws lines with the canvas on pixels of `layout` and holds each to
// PlainWalk: every pixel of the walk lit, and the touched bounds theirs. Each
// pixel checked is blackened again, so that a pixel the canvas lit and the
// walk did not stays lit for NothingElseLit() to find.
class LineCheck {
public:
    LineCheck(int width, int height, const PixelLayout& layout)
        : pixels_(width, height, layout),
          black_(pixels_),
          blackPixel_(layout.ValueOf(0)),
          green_(layout.ValueOf(kGreen)),
          canvas_(pixels_.Buffer(), [this] { return pixels_.Whole(); }) {
        canvas_.SetPenColor(kGreen);
    }

    void Line(Point from, Point to) {
        canvas_.MoveTo(static_cast<int16_t>(from.x), static_cast<int16_t>(from.y));
        canvas_.LineTo(static_cast<int16_t>(to.x), static_cast<int16_t>(to.y));
        bool missing = false;
        TouchedPixels bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        PlainWalk(from, to, pixels_.Width(), pixels_.Height(), [&](int x, int y) {
            missing |= pixels_.At(x, y) != green_;
            pixels_.Set(x, y, blackPixel_);
            bounds.left = std::min(bounds.left, x), bounds.right = std::max(bounds.right, x);
            bounds.top = std::min(bounds.top, y), bounds.bottom = std::max(bounds.bottom, y);
        });
        const TouchedPixels touched = canvas_.TakeTouched();
        const bool sameBounds = touched.None() ? bounds.None()
                                               : touched.left == bounds.left &&
                                                     touched.top == bounds.top &&
                                                     touched.right == bounds.right &&
                                                     touched.bottom == bounds.bottom;
        if (missing) Fail(Name(from) + " to " + Name(to) + ": a pixel of the walk missing");
        if (!sameBounds) Fail(Name(from) + " to " + Name(to) + ": wrong touched bounds");
    }

    // Checks that nothing but the walks' pixels was lit by the lines since the
    // last call; `lines` says which lines those were.
    void NothingElseLit(const std::string& lines) {
        if (!(pixels_ == black_)) Fail(lines + ": a pixel lit off the walk");
        pixels_.Fill(blackPixel_);
    }

    const std::vector<std::string>& failures() const { return failures_; }

private:
    void Fail(std::string what) {
        if (failures_.size() < 10)
            failures_.push_back(std::to_string(8 * bytes_) + "-bit pixels, " + std::move(what));
    }

    Pixels pixels_;
    const Pixels black_;
    const uint32_t blackPixel_, green_;
    PixelCanvas canvas_;
    const int bytes_ = pixels_.Buffer().layout.bytes;
    std::vector<std::string> failures_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

std::set<std::pair<int, int>> DrawOneLine(int x0, int y0, int x1, int y1) {
    Pixels pixels(64, 48, kXrgb8888);
    PixelCanvas canvas(pixels.Buffer(), [&] { return pixels.Whole(); });
    canvas.SetPenColor(kGreen);
    canvas.MoveTo(static_cast<int16_t>(x0), static_cast<int16_t>(y0));
    canvas.LineTo(static_cast<int16_t>(x1), static_cast<int16_t>(y1));
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            if (pixels.At(x, y) != kXrgb8888.ValueOf(0)) lit.insert({x, y});
    return lit;
}

TEST(PixelCanvas, DrawsFromTheStartAndLeavesOutTheEnd) {
    using Lit = std::set<std::pair<int, int>>;
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        Lit expected;
    };
    const Case cases[] = {
        {"rightwards", 2, 5, 5, 5, {{2, 5}, {3, 5}, {4, 5}}},
        {"leftwards keeps its start", 5, 5, 2, 5, {{5, 5}, {4, 5}, {3, 5}}},
        {"upwards keeps its start", 7, 9, 7, 6, {{7, 9}, {7, 8}, {7, 7}}},
        {"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {"steep, one pixel per row", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
        // Halfway between two pixels, GDI takes the one above or to the left.
        {"a tie takes the row above", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"and does so drawn backwards", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"a tie takes the column to the left", 0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"and does so drawn backwards", 2, 4, 0, 0, {{2, 4}, {1, 3}, {1, 2}, {0, 1}}},
        {"zero length draws nothing", 3, 3, 3, 3, {}},
        {"outside the image is skipped", -2, 0, 2, 0, {{0, 0}, {1, 0}}},
        {"wholly outside draws nothing", -30, -30, -10, -20, {}},
        {"past the far edges is skipped", 62, 47, 66, 47, {{62, 47}, {63, 47}}},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawOneLine(c.x0, c.y0, c.x1, c.y1), c.expected) << c.name;
}

TEST(PixelCanvas, WritesThePenColourAndReportsWhatItTouched) {
    Pixels pixels(64, 48, kXrgb8888);
    PixelCanvas canvas(pixels.Buffer(), [&] { return pixels.Whole(); });
    canvas.SetPenColor(0x00336699);  // 0x00BBGGRR
    canvas.MoveTo(10, 20);
    canvas.LineTo(14, 22);  // its last pixel is (13, 21): a tie, taken in the row above
    canvas.MoveTo(30, 5);
    canvas.LineTo(31, 5);
    EXPECT_EQ(pixels.At(10, 20), 0xFF996633u);
    const TouchedPixels touched = canvas.TakeTouched();
    EXPECT_EQ(touched.left, 10);
    EXPECT_EQ(touched.top, 5);
    EXPECT_EQ(touched.right, 30);
    EXPECT_EQ(touched.bottom, 21);
    EXPECT_TRUE(canvas.TakeTouched().None());
    canvas.MoveTo(-5, -5);
    canvas.LineTo(-1, -1);
    EXPECT_TRUE(canvas.TakeTouched().None());
}

// A buffer of no pixels, which a host gives where it has none to draw on, is never written.
TEST(PixelCanvas, DrawsNothingOnABufferOfNoPixels) {
    PixelCanvas canvas({nullptr, 0, 0, 0, kXrgb8888}, [] { return ClipRect{}; });
    canvas.SetPenColor(kGreen);
    canvas.MoveTo(-10, 5);
    canvas.LineTo(80, 40);
    canvas.MoveTo(3, 3);
    canvas.LineTo(20, 9);
    EXPECT_TRUE(canvas.TakeTouched().None());
}

// Lines that lie on the buffer: every delta over a range well beyond the
// solid's edges, from one start point.
TEST(PixelCanvas, DrawsThePlainWalksPixelsForEveryDelta) {
    constexpr int kRange = 260;
    const Point start{kRange + 1, kRange + 1};
    for (const PixelLayout& layout : kPixelSizes) {
        LineCheck check(2 * kRange + 3, 2 * kRange + 3, layout);
        for (int dy = -kRange; dy <= kRange; ++dy) {
            for (int dx = -kRange; dx <= kRange; ++dx) check.Line(start, start + Point{dx, dy});
            check.NothingElseLit("the lines of dy " + std::to_string(dy));
        }
        EXPECT_TRUE(check.failures().empty()) << Joined(check.failures());
    }
}

// Lines with an end off the buffer, leaving it through every side and corner or
// passing it by: clipped, they keep exactly the walk's pixels that are on it.
TEST(PixelCanvas, ClipsLinesToThePlainWalksPixelsOnTheBuffer) {
    constexpr int kWidth = 41, kHeight = 30, kRange = 80;
    // From one end of the coordinates to the other, across the image.
    const Point farLines[][2] = {
        {{-32768, 10}, {32767, 20}},       {{5, -32768}, {30, 32767}},
        {{-32768, -32768}, {32767, 32767}}, {{32767, -32768}, {-32768, 32767}},
        {{-32768, 29}, {32767, 0}},        {{40, 32767}, {0, -32768}},
    };
    for (const PixelLayout& layout : kPixelSizes) {
        LineCheck check(kWidth, kHeight, layout);
        for (const int x : {-20, 17, 55}) {
            for (const int y : {-20, 13, 48}) {
                const Point start{x, y};
                for (int dy = -kRange; dy <= kRange; ++dy)
                    for (int dx = -kRange; dx <= kRange; ++dx)
                        check.Line(start, start + Point{dx, dy});
                check.NothingElseLit("the lines from " + Name(start));
            }
        }
        for (const auto& [from, to] : farLines) {
            check.Line(from, to);
            check.Line(to, from);
            check.NothingElseLit(Name(from) + " to " + Name(to) + " both ways");
        }
        EXPECT_TRUE(check.failures().empty()) << Joined(check.failures());
    }
}

// Redrawing the previous edges in black is the only thing that clears the
// window, so after every frame the pixels must hold exactly that frame's edges,
// in the layout's own black around them.
TEST(PixelCanvas, EachFrameLeavesOnlyItsOwnEdgesOnBlack) {
    struct Settings {
        int16_t dx, dy, dt1, dt2;
        uint16_t interval;
    };
    const Settings runs[] = {{4, 4, 3, 1, 500}, {10, 0, 0, 10, 1}, {0, 7, 255, 2, 3},
                             {-3, 9, 1, 0, 2},  {0, 0, 0, 0, 1}};
    for (const PixelLayout& layout : kWindowLayouts) {
        for (const auto& run : runs) {
            Pixels pixels(400, 300, layout);
            PixelCanvas canvas(pixels.Buffer(), [&] { return pixels.Whole(); });
            AnimationState s;
            s.PosX = 200;
            s.PosY = 150;
            s.dx = run.dx;
            s.dy = run.dy;
            s.dt1 = run.dt1;
            s.dt2 = run.dt2;
            s.Interval = s.ColorCount = run.interval;
            for (int frame = 1; frame <= 400; ++frame) {
                AdvanceColorCycle(s);
                StepFrame(s, canvas);

                Pixels alone(400, 300, layout);
                PixelCanvas fresh(alone.Buffer(), [&] { return alone.Whole(); });
                fresh.SetPenColor(s.LineColor);
                DrawEdges(fresh, s.ScrX, s.ScrY);
                ASSERT_TRUE(pixels == alone)
                    << layout.bytes * 8 << "-bit pixels, dx " << run.dx << " dy " << run.dy
                    << " dt1 " << run.dt1 << " dt2 " << run.dt2 << ", frame " << frame;
            }
        }
    }
}

// The pixels the canvas lists for the line of `segment` on a trail that takes no line whole.
std::vector<TrailPoint> PointsOf(const LineSegment& segment, const PixelLayout& layout) {
    PixelTrail trail;
    RecordingCanvas canvas(trail, 300, 150, layout, ClipRect{0, 0, 300, 150});
    canvas.MoveTo(segment.x1, segment.y1);
    canvas.LineTo(segment.x2, segment.y2);
    return trail.Points();
}

// A screen given only a frame's trail, pen after pen, must come to show what
// a buffer drawn on the same way holds: the trail has every pixel drawn, in
// its own pen and in the order drawn, those of lines clipped at the screen's
// sides too; and on a trail that takes whole the lines its server draws as the
// canvas does, those lines as segments of the same pixels, whole or in pieces
// where the server breaks ties otherwise, and the clipped ones still as points.
TEST(RecordingCanvas, ItsTrailTurnsThePreviousFrameIntoTheNext) {
    // A server that draws the canvas's pixels but for lines with ties, which it
    // draws with their last point.
    const ServerLines::Draw tiesAmiss = [](const std::vector<LineSegment>& segments, int width, int height) {
        std::vector<bool> lit = CanvasPixels(segments, width, height);
        for (const LineSegment& s : segments)
            if (PassesHalfwayBetweenPixels(s.x2 - s.x1, s.y2 - s.y1))
                lit[static_cast<std::size_t>(s.y2) * width + s.x2] = true;
        return lit;
    };
    const struct {
        const char* name;
        ServerLines::Draw server;  // none: no line goes whole
    } trails[] = {{"points alone", nullptr}, {"lines whole", CanvasPixels}, {"lines with ties in pieces", tiesAmiss}};
    for (const auto& kind : trails) {
        for (const PixelLayout& layout : kPixelSizes) {
            // A part of the desktop that the solid's lines run off on every side.
            Pixels pixels(300, 150, layout);
            const ClipRect desktop{0, 0, 400, 300};
            Pixels screen = pixels;
            AnimationState s;
            s.PosX = 200;
            s.PosY = 150;
            s.dx = 7;
            s.dy = 3;
            s.dt1 = 3;
            s.dt2 = 1;
            s.Interval = s.ColorCount = 2;
            PixelTrail trail;
            if (kind.server) trail.SetServerLines(ServerLines::Judge(kind.server));
            std::size_t segments = 0;
            for (int frame = 1; frame <= 200; ++frame) {
                AnimationState drawn = s;
                PixelCanvas canvas(pixels.Buffer(), [&] { return desktop; }, 50, 50);
                AdvanceColorCycle(drawn);
                StepFrame(drawn, canvas);
                trail.Clear();
                RecordingCanvas traced(trail, 300, 150, layout, desktop, 50, 50);
                AdvanceColorCycle(s);
                StepFrame(s, traced);

                auto point = trail.Points().begin();
                auto segment = trail.Segments().begin();
                for (const PixelTrail::Pen& pen : trail.Pens()) {
                    for (std::size_t i = 0; i < pen.points; ++i, ++point) screen.Set(point->x, point->y, pen.pixel);
                    for (std::size_t i = 0; i < pen.segments; ++i, ++segment)
                        for (const TrailPoint& on : PointsOf(*segment, layout)) screen.Set(on.x, on.y, pen.pixel);
                }
                ASSERT_TRUE(point == trail.Points().end());
                ASSERT_TRUE(segment == trail.Segments().end());
                segments += trail.Segments().size();
                ASSERT_TRUE(screen == pixels) << layout.bytes * 8 << "-bit pixels, frame " << frame << ", "
                                              << kind.name;
            }
            EXPECT_EQ(segments > 0, kind.server != nullptr) << "segments only where the trail takes lines whole";
        }
    }
}

}  // namespace
}  // namespace veltra
