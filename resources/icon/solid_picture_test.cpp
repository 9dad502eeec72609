#include "solid_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace veltra {
namespace {

QRect LitArea(const QImage& image) {
    QRect lit;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) lit |= QRect(x, y, 1, 1);
    return lit;
}

TEST(SolidPicture, ShowsTheWholeSolidFillingTheSquareAtEverySize) {
    for (int size : {16, 32, 48}) {
        for (int colors : {16, 256}) {
            const QImage picture = IndexedSolidPicture(size, colors);
            ASSERT_EQ(picture.size(), QSize(size, size));
            EXPECT_LE(picture.colorCount(), colors);
            const QRect lit = LitArea(picture);
            // Centred within a pixel, so nothing is cut off at one side, and
            // filling the square.
            EXPECT_LE(std::abs(lit.left() + lit.right() + 1 - size), 2) << size;
            EXPECT_LE(std::abs(lit.top() + lit.bottom() + 1 - size), 2) << size;
            EXPECT_GE(lit.width(), size * 8 / 10) << size << " px, " << colors << " colours";
            EXPECT_GE(lit.height(), size * 8 / 10) << size << " px, " << colors << " colours";
        }
    }
}

TEST(SolidPicture, LinesKeepTheSaversFirstColour) {
    // Scaling down must not wash the lines out: the brightest pixels are the
    // saver's green at full strength, in both palettes.
    for (int colors : {16, 256}) {
        const QImage picture = IndexedSolidPicture(32, colors);
        int full = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) full += picture.pixel(x, y) == qRgb(0, 255, 0);
        EXPECT_GE(full, 32) << colors << " colours";
    }
}

}  // namespace
}  // namespace veltra
