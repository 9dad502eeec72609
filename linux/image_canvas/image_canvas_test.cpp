#include "image_canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "color_cycle.h"

namespace veltra {
namespace {

constexpr uint32_t kGreen = 0x0000FF00;

QImage BlackImage(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    image.fill(Qt::black);
    return image;
}

ClipRect WholeImage(const QImage& image) {
    return {0, 0, static_cast<int16_t>(image.width()), static_cast<int16_t>(image.height())};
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

TEST(ImageCanvas, ReportsWhatItTouchedInTheImagesCoordinates) {
    QImage image = BlackImage(64, 48, QImage::Format_RGB16);
    ImageCanvas canvas(image, [&] { return WholeImage(image); });
    canvas.SetPenColor(kGreen);
    canvas.MoveTo(10, 20);
    canvas.LineTo(14, 22);  // its last pixel is (13, 21): a tie, taken in the row above
    canvas.MoveTo(30, 5);
    canvas.LineTo(31, 5);
    EXPECT_EQ(image.pixel(13, 21), qRgb(0, 0xFF, 0));
    EXPECT_EQ(canvas.TakeTouchedRect(), QRect(QPoint(10, 5), QPoint(30, 21)));
    EXPECT_TRUE(canvas.TakeTouchedRect().isEmpty());
}

}  // namespace
}  // namespace veltra
