/*
 * Checks how DesktopShapeOf unites screens and the root window in device pixels, then expresses
 * the union in the logical pixels of one chosen screen. The layouts are plain ScreenShape values
 * in tables, so the results do not depend on the display the tests run on.
 */
#include "screen_shape.h"

#include <gtest/gtest.h>

namespace veltra {
namespace {

TEST(DesktopShapeOf, CoversEveryScreenInDevicePixelsThroughTheScreenThatHoldsItsCentre) {
    struct Case {
        const char* layout;
        QList<ScreenShape> screens;  // primary first
        ScreenShape desktop;
        // What the geometry comes to once multiplied by the ratio; 1024x384 at ratio 2 must give
        // 2048x768.
        QSize deviceSize;
    };
    // In "ratios 1 and 2" the union is 2048x768 device pixels. Through the primary, whose corner
    // is at 1024, its left edge becomes 1024 + (0 - 1024) / 2 = 512 and its width 1024, so the
    // centre is at x = 1023, one short of that screen. The second screen converts it unchanged,
    // and x = 1023 is its last column, so ratio 1 wins. In "a centre between the screens" the
    // centre (54, 49) lies in neither, and the primary converts.
    const Case cases[] = {
        {"one screen", {{QRect(0, 0, 1920, 1080), 1}}, {QRect(0, 0, 1920, 1080), 1}, QSize(1920, 1080)},
        {"two side by side",
         {{QRect(0, 0, 1024, 768), 1}, {QRect(1024, 0, 1024, 768), 1}},
         {QRect(0, 0, 2048, 768), 1},
         QSize(2048, 768)},
        {"a smaller one to the left of the primary",
         {{QRect(0, 0, 1920, 1080), 1}, {QRect(-1280, 0, 1280, 1024), 1}},
         {QRect(-1280, 0, 3200, 1080), 1},
         QSize(3200, 1080)},
        {"one below the other",
         {{QRect(0, 0, 1920, 1080), 1}, {QRect(0, 1080, 1280, 1024), 1}},
         {QRect(0, 0, 1920, 2104), 1},
         QSize(1920, 2104)},
        // Qt scales each screen's size but not its corner: 1024 device pixels
        // wide at a ratio of 2 is 512 logical ones, starting where they start.
        {"two at ratio 2",
         {{QRect(0, 0, 512, 384), 2}, {QRect(1024, 0, 512, 384), 2}},
         {QRect(0, 0, 1024, 384), 2},
         QSize(2048, 768)},
        {"two at ratio 2, the primary on the right",
         {{QRect(1024, 0, 512, 384), 2}, {QRect(0, 0, 512, 384), 2}},
         {QRect(0, 0, 1024, 384), 2},
         QSize(2048, 768)},
        {"ratios 1 and 2",
         {{QRect(1024, 0, 512, 384), 2}, {QRect(0, 0, 1024, 768), 1}},
         {QRect(0, 0, 2048, 768), 1},
         QSize(2048, 768)},
        {"a centre between the screens",
         {{QRect(0, 0, 100, 10), 1}, {QRect(10, 90, 100, 10), 1}},
         {QRect(0, 0, 110, 100), 1},
         QSize(110, 100)},
    };
    for (const Case& c : cases) {
        const ScreenShape desktop = DesktopShapeOf(c.screens);
        EXPECT_EQ(desktop.geometry, c.desktop.geometry) << c.layout;
        EXPECT_EQ(desktop.devicePixelRatio, c.desktop.devicePixelRatio) << c.layout;
        EXPECT_EQ(desktop.DeviceSize(), c.deviceSize) << c.layout;
    }
}

// The X screen's root window, in device pixels, counts as much as the screens:
// no part of it may be left showing.
TEST(DesktopShapeOf, CoversTheRootWindowWhereNoScreenDoes) {
    struct Case {
        const char* layout;
        QList<ScreenShape> screens;
        // An empty rectangle adds nothing to the union, so the screens alone decide.
        QRect rootWindow;
        ScreenShape desktop;
    };
    // With the unseen second head, the root window widens the union from 1024 to 2048; its centre,
    // x = 1023, is still just inside the one screen, which therefore converts. At ratio 2 the same
    // root window comes to 1024x384 logical pixels.
    const Case cases[] = {
        {"two screens that fill it", {{QRect(0, 0, 1024, 768), 1}, {QRect(1024, 0, 1024, 768), 1}},
         QRect(0, 0, 2048, 768), {QRect(0, 0, 2048, 768), 1}},
        {"a second head that no screen tells of", {{QRect(0, 0, 1024, 768), 1}}, QRect(0, 0, 2048, 768),
         {QRect(0, 0, 2048, 768), 1}},
        {"a root window larger than its one screen", {{QRect(0, 0, 1024, 768), 1}}, QRect(0, 0, 1300, 1000),
         {QRect(0, 0, 1300, 1000), 1}},
        {"the same at ratio 2", {{QRect(0, 0, 512, 384), 2}}, QRect(0, 0, 2048, 768), {QRect(0, 0, 1024, 384), 2}},
        {"no root window, off X11", {{QRect(0, 0, 1024, 768), 1}}, QRect(), {QRect(0, 0, 1024, 768), 1}},
    };
    for (const Case& c : cases) {
        const ScreenShape desktop = DesktopShapeOf(c.screens, c.rootWindow);
        EXPECT_EQ(desktop.geometry, c.desktop.geometry) << c.layout;
        EXPECT_EQ(desktop.devicePixelRatio, c.desktop.devicePixelRatio) << c.layout;
    }
}

// Without a screen there is no ratio to convert by, and the fallback to the first screen would
// read an empty list, so the function returns before either.
TEST(DesktopShapeOf, IsEmptyWithoutScreens) {
    EXPECT_TRUE(DesktopShapeOf({}).geometry.isEmpty());
}

}  // namespace
}  // namespace veltra
