#include "image_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "color_cycle.h"
#include "frame_step.h"

namespace veltra {
namespace {

constexpr uint32_t kGreen = 0x0000FF00;

// The formats of the saver's backing store at depths 24, 16 and 30, and the
// two pixel sizes among them.
constexpr QImage::Format kBackingStoreFormats[] = {QImage::Format_ARGB32_Premultiplied,
                                                   QImage::Format_RGB16,
                                                   QImage::Format_A2RGB30_Premultiplied};
constexpr QImage::Format kPixelSizes[] = {QImage::Format_RGB32, QImage::Format_RGB16};

QImage BlackImage(int width = 64, int height = 48, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(Qt::black);
    return image;
}

// The pixel at (x, y) as the 16- or 32-bit integer that the image stores.
uint32_t StoredPixel(const QImage& image, int x, int y) {
    const uchar* line = image.constScanLine(y);
    return image.depth() == 16 ? reinterpret_cast<const uint16_t*>(line)[x]
                               : reinterpret_cast<const uint32_t*>(line)[x];
}

// What Qt itself stores for a colour, 0x00BBGGRR, in an image of `format`.
uint32_t QtPixel(QImage::Format format, uint32_t color) {
    QImage one(1, 1, QImage::Format_RGB32);
    one.setPixel(0, 0, qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    return StoredPixel(one.convertToFormat(format), 0, 0);
}

ClipRect WholeImage(const QImage& image) {
    return {0, 0, static_cast<int16_t>(image.width()), static_cast<int16_t>(image.height())};
}

// The rule the canvas's lines are held to, written the plain way: Bresenham's
// walk from the start, one pixel a step, the end pixel left out; halfway
// between two pixels, the one above or to the left, as GDI takes it; every
// pixel off the image skipped. Calls visit(x, y) for each pixel on the image.
template <typename Visit>
void PlainWalk(QPoint from, QPoint to, QSize image, Visit visit) {
    const int spanX = std::abs(to.x() - from.x()), stepX = from.x() < to.x() ? 1 : -1;
    const int spanY = -std::abs(to.y() - from.y()), stepY = from.y() < to.y() ? 1 : -1;
    const int tieX = stepX > 0 ? 1 : 0, tieY = stepY > 0 ? 1 : 0;
    int error = spanX + spanY;
    int x = from.x(), y = from.y();
    while (x != to.x() || y != to.y()) {
        if (x >= 0 && x < image.width() && y >= 0 && y < image.height()) visit(x, y);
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

// Draws lines with the canvas on an image of `format` and holds each to
// PlainWalk: every pixel of the walk lit, and the touched rectangle their
// bounds. Each pixel checked is blackened again, so that a pixel the canvas lit
// and the walk did not stays lit for NothingElseLit() to find.
class LineCheck {
public:
    LineCheck(QSize size, QImage::Format format)
        : image_(BlackImage(size.width(), size.height(), format)),
          black_(image_.copy()),
          green_(QtPixel(format, kGreen)),
          canvas_(image_, [this] { return WholeImage(image_); }) {
        canvas_.SetPenColor(kGreen);
    }

    void Line(QPoint from, QPoint to) {
        canvas_.MoveTo(static_cast<int16_t>(from.x()), static_cast<int16_t>(from.y()));
        canvas_.LineTo(static_cast<int16_t>(to.x()), static_cast<int16_t>(to.y()));
        bool missing = false;
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        PlainWalk(from, to, image_.size(), [&](int x, int y) {
            missing |= StoredPixel(image_, x, y) != green_;
            image_.setPixel(x, y, qRgb(0, 0, 0));
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        });
        const QRect bounds =
            right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
        const QRect touched = canvas_.TakeTouchedRect();
        if (missing) Fail(Name(from) + " to " + Name(to) + ": a pixel of the walk missing");
        if (touched != bounds) Fail(Name(from) + " to " + Name(to) + ": wrong touched rect");
    }

    // Checks that nothing but the walks' pixels was lit by the lines since the
    // last call; `lines` says which lines those were.
    void NothingElseLit(const std::string& lines) {
        if (image_ != black_) Fail(lines + ": a pixel lit off the walk");
        image_.fill(Qt::black);
    }

    const std::vector<std::string>& failures() const { return failures_; }

    static std::string Name(QPoint p) {
        return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
    }

private:
    void Fail(std::string what) {
        if (failures_.size() < 10)
            failures_.push_back(std::to_string(image_.depth()) + "-bit pixels, " + std::move(what));
    }

    QImage image_;
    const QImage black_;
    const uint32_t green_;
    ImageCanvas canvas_;
    std::vector<std::string> failures_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

std::set<std::pair<int, int>> LitPixels(const QImage& image) {
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) lit.insert({x, y});
    return lit;
}

std::set<std::pair<int, int>> DrawOneLine(int x0, int y0, int x1, int y1) {
    QImage image = BlackImage();
    ImageCanvas canvas(image, [&] { return WholeImage(image); });
    canvas.SetPenColor(kGreen);
    canvas.MoveTo(static_cast<int16_t>(x0), static_cast<int16_t>(y0));
    canvas.LineTo(static_cast<int16_t>(x1), static_cast<int16_t>(y1));
    return LitPixels(image);
}

TEST(ImageCanvas, DrawsFromTheStartAndLeavesOutTheEnd) {
    using Pixels = std::set<std::pair<int, int>>;
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        Pixels expected;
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

TEST(ImageCanvas, WritesThePenColourAndReportsWhatItTouched) {
    QImage image = BlackImage();
    ImageCanvas canvas(image, [&] { return WholeImage(image); });
    canvas.SetPenColor(0x00336699);  // 0x00BBGGRR
    canvas.MoveTo(10, 20);
    canvas.LineTo(14, 22);  // its last pixel is (13, 21): a tie, taken in the row above
    canvas.MoveTo(30, 5);
    canvas.LineTo(31, 5);
    EXPECT_EQ(image.pixel(10, 20), qRgb(0x99, 0x66, 0x33));
    EXPECT_EQ(canvas.TakeTouchedRect(), QRect(QPoint(10, 5), QPoint(30, 21)));
    EXPECT_TRUE(canvas.TakeTouchedRect().isEmpty());
    canvas.MoveTo(-5, -5);
    canvas.LineTo(-1, -1);
    EXPECT_TRUE(canvas.TakeTouchedRect().isEmpty());
}

// A pen colour is stored as Qt stores it in the image's format, in a pixel of
// the image's size: green does not come out yellow at depth 16, nor black as a
// dark red at depth 30, and a pixel's neighbours stay as they were.
TEST(ImageCanvas, WritesEachColourAsQtStoresIt) {
    const QImage::Format formats[] = {
        QImage::Format_RGB32,    QImage::Format_ARGB32,   QImage::Format_ARGB32_Premultiplied,
        QImage::Format_RGBX8888, QImage::Format_RGBA8888, QImage::Format_RGBA8888_Premultiplied,
        QImage::Format_RGB30,    QImage::Format_A2RGB30_Premultiplied,
        QImage::Format_BGR30,    QImage::Format_A2BGR30_Premultiplied,
        QImage::Format_RGB16,    QImage::Format_RGB555};
    std::vector<uint32_t> colors = {0, 0x00336699, 0x00010203, 0x007F8081, 0x00FEFDFC};
    for (int16_t phase = 1; phase <= 5; ++phase) colors.push_back(PhaseColor(phase));
    for (const QImage::Format format : formats) {
        for (const uint32_t color : colors) {
            QImage image = BlackImage(3, 2, format);
            ImageCanvas canvas(image, [&] { return WholeImage(image); });
            canvas.SetPenColor(color);
            canvas.MoveTo(1, 1);
            canvas.LineTo(2, 1);
            QImage expected = BlackImage(3, 2, format);
            expected.setPixel(1, 1, qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
            EXPECT_EQ(StoredPixel(image, 1, 1), QtPixel(format, color))
                << "format " << format << ", colour " << std::hex << color;
            EXPECT_EQ(image, expected) << "format " << format << ", colour " << std::hex << color;
        }
    }
}

// An image whose pixels the canvas cannot write is left as it is, whatever is drawn.
TEST(ImageCanvas, DrawsNothingOnAnImageOfAnotherFormat) {
    const QImage::Format formats[] = {QImage::Format_Indexed8, QImage::Format_Grayscale8,
                                      QImage::Format_RGB888, QImage::Format_RGBX64};
    std::vector<QImage> images = {QImage()};
    for (const QImage::Format format : formats) {
        images.emplace_back(64, 48, format);
        if (format == QImage::Format_Indexed8) images.back().setColorTable({qRgb(0, 0, 0)});
        images.back().fill(0);
    }
    for (QImage& image : images) {
        const QImage before = image.copy();
        ImageCanvas canvas(image, [&] { return WholeImage(image); });
        canvas.SetPenColor(kGreen);
        canvas.MoveTo(-10, 5);
        canvas.LineTo(80, 40);
        canvas.MoveTo(3, 3);
        canvas.LineTo(20, 9);
        EXPECT_EQ(image, before) << "format " << image.format();
        EXPECT_TRUE(canvas.TakeTouchedRect().isEmpty()) << "format " << image.format();
    }
}

// Lines that lie on the image: every delta over a range well beyond the
// solid's edges, from one start point.
TEST(ImageCanvas, DrawsThePlainWalksPixelsForEveryDelta) {
    constexpr int kRange = 260;
    const QPoint start(kRange + 1, kRange + 1);
    for (const QImage::Format format : kPixelSizes) {
        LineCheck check(QSize(2 * kRange + 3, 2 * kRange + 3), format);
        for (int dy = -kRange; dy <= kRange; ++dy) {
            for (int dx = -kRange; dx <= kRange; ++dx) check.Line(start, start + QPoint(dx, dy));
            check.NothingElseLit("the lines of dy " + std::to_string(dy));
        }
        EXPECT_TRUE(check.failures().empty()) << Joined(check.failures());
    }
}

// Lines with an end off the image, leaving it through every side and corner or
// passing it by: clipped, they keep exactly the walk's pixels that are on it.
TEST(ImageCanvas, ClipsLinesToThePlainWalksPixelsOnTheImage) {
    // An odd width: the rows of the 16-bit image are padded.
    const QSize size(41, 30);
    constexpr int kRange = 80;
    // From one end of the coordinates to the other, across the image.
    const QPoint farLines[][2] = {
        {{-32768, 10}, {32767, 20}},       {{5, -32768}, {30, 32767}},
        {{-32768, -32768}, {32767, 32767}}, {{32767, -32768}, {-32768, 32767}},
        {{-32768, 29}, {32767, 0}},        {{40, 32767}, {0, -32768}},
    };
    for (const QImage::Format format : kPixelSizes) {
        LineCheck check(size, format);
        for (const int x : {-20, 17, 55}) {
            for (const int y : {-20, 13, 48}) {
                const QPoint start(x, y);
                for (int dy = -kRange; dy <= kRange; ++dy)
                    for (int dx = -kRange; dx <= kRange; ++dx)
                        check.Line(start, start + QPoint(dx, dy));
                check.NothingElseLit("the lines from " + LineCheck::Name(start));
            }
        }
        for (const auto& [from, to] : farLines) {
            check.Line(from, to);
            check.Line(to, from);
            check.NothingElseLit(LineCheck::Name(from) + " to " + LineCheck::Name(to) + " both ways");
        }
        EXPECT_TRUE(check.failures().empty()) << Joined(check.failures());
    }
}

// Redrawing the previous edges in black is the only thing that clears the
// window, so after every frame the image must hold exactly that frame's edges.
TEST(ImageCanvas, EachFrameLeavesOnlyItsOwnEdgesOnBlack) {
    struct Settings {
        int16_t dx, dy, dt1, dt2;
        uint16_t interval;
    };
    const Settings runs[] = {{4, 4, 3, 1, 500}, {10, 0, 0, 10, 1}, {0, 7, 255, 2, 3},
                             {-3, 9, 1, 0, 2},  {0, 0, 0, 0, 1}};
    for (const QImage::Format format : kBackingStoreFormats) {
        for (const auto& run : runs) {
            QImage image = BlackImage(400, 300, format);
            ImageCanvas canvas(image, [&] { return WholeImage(image); });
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

                QImage alone = BlackImage(400, 300, format);
                ImageCanvas fresh(alone, [&] { return WholeImage(alone); });
                fresh.SetPenColor(s.LineColor);
                DrawEdges(fresh, s.ScrX, s.ScrY);
                ASSERT_EQ(image, alone) << "format " << format << ", dx " << run.dx << " dy "
                                        << run.dy << " dt1 " << run.dt1 << " dt2 " << run.dt2
                                        << ", frame " << frame;
            }
        }
    }
}

}  // namespace
}  // namespace veltra
