#include "output_geometry.h"

#include <gtest/gtest.h>

namespace veltra {
namespace {

// An output's pixels on the desktop, for the shapes compositors report: plain,
// scaled by a whole and a fractional factor, turned a quarter turn (mode given
// untransformed, logical size turned), and without xdg-output, where only
// wl_output's integer scale is known.
TEST(OutputGeometryTest, DeviceRectFollowsModeTransformAndScale) {
    struct Case {
        const char* name;
        OutputGeometry output;
        double scale;
        QRect rect;
    };
    const Case cases[] = {
        {"plain", {{1280, 720}, 0, 1, {1280, 0}, QSize(1280, 720)}, 1, {1280, 0, 1280, 720}},
        {"scale 2", {{1280, 720}, 0, 2, {640, 0}, QSize(640, 360)}, 2, {1280, 0, 1280, 720}},
        {"scale 1.5", {{1920, 1080}, 0, 2, {1280, 0}, QSize(1280, 720)}, 1.5, {1920, 0, 1920, 1080}},
        {"turned 90", {{1280, 720}, 1, 1, {0, 0}, QSize(720, 1280)}, 1, {0, 0, 720, 1280}},
        {"flipped 270", {{1280, 720}, 7, 1, {0, 0}, QSize(360, 640)}, 2, {0, 0, 720, 1280}},
        {"upside down", {{1280, 720}, 2, 1, {0, 0}, QSize(1280, 720)}, 1, {0, 0, 1280, 720}},
        {"no xdg-output", {{2560, 1440}, 0, 2, {1280, 0}, std::nullopt}, 2, {2560, 0, 2560, 1440}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.output.Scale(), c.scale) << c.name;
        EXPECT_EQ(c.output.DeviceRect(), c.rect) << c.name;
    }
}

// A surface configured at the logical size of an output at a fractional scale
// gets a buffer of the output's own pixels, not the next whole scale's.
TEST(OutputGeometryTest, BufferOfLogicalSizeAtFractionalScaleIsTheOutputsPixels) {
    EXPECT_EQ(DeviceSizeAt({853, 480}, FractionalScale(180)), QSize(1280, 720));
    EXPECT_EQ(DeviceSizeAt({1280, 720}, FractionalScale(120)), QSize(1280, 720));
    EXPECT_EQ(DeviceSizeAt({640, 360}, FractionalScale(240)), QSize(1280, 720));
    EXPECT_EQ(DeviceSizeAt({1097, 617}, FractionalScale(150)), QSize(1371, 771));
}

}  // namespace
}  // namespace veltra
