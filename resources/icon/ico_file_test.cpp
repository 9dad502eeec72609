#include "ico_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <stdexcept>

namespace veltra {
namespace {

// An indexed square whose pixels differ everywhere, so that a row stored in the
// wrong order, a swapped nibble or a missing row pad shows in the decoded image.
QImage Pattern(int size, int colors) {
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colors; ++i) table.append(qRgb(i * 255 / (colors - 1), 255 - i, i % 7 * 30));
    image.setColorTable(table);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.setPixel(x, y, (x * 3 + y * 5 + x * y) % colors);
    return image;
}

QList<QImage> DecodedByQt(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        EXPECT_TRUE(reader.jumpToImage(i));
        images.append(reader.read());
    }
    return images;
}

int Byte(const QByteArray& bytes, int at) { return static_cast<uchar>(bytes[at]); }

TEST(IcoFile, DecodesToTheSamePixelsInTheSameOrder) {
    // Odd widths need padded rows, and at 4 bits half a byte.
    const QList<IconGroupImage> group = {{Pattern(5, 16), 4}, {Pattern(7, 256), 8},
                                         {Pattern(3, 16), 8}};
    const QList<QImage> decoded = DecodedByQt(IcoFile(group));
    ASSERT_EQ(decoded.size(), group.size());
    for (qsizetype i = 0; i < group.size(); ++i) {
        const QImage& want = group[i].pixels;
        ASSERT_EQ(decoded[i].size(), want.size()) << "image " << i;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                ASSERT_EQ(decoded[i].pixel(x, y), want.pixel(x, y))
                    << "image " << i << " at " << x << "," << y;
    }
}

TEST(IcoFile, DirectoryGivesEachImageItsSizeDepthAndPlace) {
    const QByteArray bytes = IcoFile({{Pattern(16, 16), 4}, {Pattern(32, 256), 8}});
    ASSERT_EQ(Byte(bytes, 4), 2);  // image count
    struct Entry {
        int size, colorCount, bitsPerPixel, bitmapBytes;
    };
    // Header 40 + palette + colour rows + mask rows, each row padded to 4 bytes.
    const Entry expected[] = {{16, 16, 4, 40 + 64 + 8 * 16 + 4 * 16},
                              {32, 0, 8, 40 + 1024 + 32 * 32 + 4 * 32}};
    int offset = 6 + 2 * 16;
    for (int i = 0; i < 2; ++i) {
        const int at = 6 + 16 * i;
        EXPECT_EQ(Byte(bytes, at), expected[i].size);
        EXPECT_EQ(Byte(bytes, at + 1), expected[i].size);
        EXPECT_EQ(Byte(bytes, at + 2), expected[i].colorCount);
        EXPECT_EQ(Byte(bytes, at + 6), expected[i].bitsPerPixel);
        EXPECT_EQ(Byte(bytes, at + 8) | Byte(bytes, at + 9) << 8, expected[i].bitmapBytes);
        EXPECT_EQ(Byte(bytes, at + 12) | Byte(bytes, at + 13) << 8, offset);
        offset += expected[i].bitmapBytes;
    }
    EXPECT_EQ(bytes.size(), offset);
}

TEST(IcoFile, RefusesAnImageItCannotStore) {
    QImage rgb(16, 16, QImage::Format_RGB32);
    const IconGroupImage bad[] = {
        {rgb, 8},                  // not indexed
        {Pattern(16, 256), 4},     // more colours than 4 bits hold
        {Pattern(16, 16), 2},      // a depth icons here do not use
        {Pattern(16, 16).copy(0, 0, 16, 8), 4},  // not square
    };
    for (const IconGroupImage& image : bad) EXPECT_THROW(IcoFile({image}), std::invalid_argument);
}

}  // namespace
}  // namespace veltra
