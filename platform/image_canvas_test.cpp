/*
 * Tests the canvas at two levels: single lines against pixel sets written out by hand, and whole
 * animation frames against the same edges drawn alone on a black image. Each canvas draws into a
 * QImage local to its function and holds a reference to it, so the image is declared first and
 * outlives the canvas. The clip box comes from a lambda that measures that same image.
 */
#include "image_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "color_cycle.h"
#include "frame_step.h"

namespace veltra {
namespace {

// Green is the middle byte, so this value cannot show red and blue swapped; the 0x00336699 pen
// below does.
constexpr uint32_t kGreen = 0x0000FF00;

QImage BlackImage(int width = 64, int height = 48) {
    QImage image(width, height, QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised, and the tests count whatever is not black as drawn.
    image.fill(Qt::black);
    return image;
}

ClipRect WholeImage(const QImage& image) {
    return {0, 0, static_cast<int16_t>(image.width()), static_cast<int16_t>(image.height())};
}

// Keeps positions only: the order of drawing and the exact colour are lost.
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
    // For the tie from (0, 0) to (4, 2), y is 0.5 at x = 1 and 1.5 at x = 3, which give rows 0 and
    // 1 in either direction.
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
    // Left and top come from different lines, 10 from the first and 5 from the second. Right is 30
    // because the end pixel (31, 5) is left out.
    EXPECT_EQ(canvas.TakeTouchedRect(), QRect(QPoint(10, 5), QPoint(30, 21)));
    // The call before has already taken the bounds, so nothing is left to report.
    EXPECT_TRUE(canvas.TakeTouchedRect().isEmpty());
    canvas.MoveTo(-5, -5);
    canvas.LineTo(-1, -1);
    EXPECT_TRUE(canvas.TakeTouchedRect().isEmpty());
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
    for (const auto& run : runs) {
        QImage image = BlackImage(400, 300);
        ImageCanvas canvas(image, [&] { return WholeImage(image); });
        AnimationState s;
        s.PosX = 200;
        s.PosY = 150;
        s.dx = run.dx;
        s.dy = run.dy;
        s.dt1 = run.dt1;
        s.dt2 = run.dt2;
        s.Interval = s.ColorCount = run.interval;
        // The state and the image carry over from frame to frame, so a pixel that one frame fails
        // to clear still shows in later comparisons.
        for (int frame = 1; frame <= 400; ++frame) {
            AdvanceColorCycle(s);
            StepFrame(s, canvas);

            // The reference is drawn after StepFrame, from the colour and the screen coordinates
            // it left in the state.
            QImage alone = BlackImage(400, 300);
            ImageCanvas fresh(alone, [&] { return WholeImage(alone); });
            fresh.SetPenColor(s.LineColor);
            DrawEdges(fresh, s.ScrX, s.ScrY);
            // Stops at the first differing frame, since later ones build on the same image.
            ASSERT_EQ(image, alone) << "dx " << run.dx << " dy " << run.dy << " dt1 " << run.dt1
                                    << " dt2 " << run.dt2 << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace veltra
