/*
 * Reads the icon back from the resource path that MainIcon() uses, first as raw group bytes, then
 * as the sizes Qt offers.
 */
#include "main_icon.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

namespace veltra {
namespace {

TEST(MainIcon, CarriesTheSixImagesOfTheIconGroupInOrder) {
    MainIcon();  // registers the resource
    QFile file(":/icons/MAINICON.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    struct Image {
        int size, bitsPerPixel;
    };
    const Image expected[] = {{32, 4}, {16, 4}, {48, 4}, {32, 8}, {48, 8}, {16, 8}};
    // Low byte of the little-endian image count; a mismatch ends the test before any entry is
    // read.
    ASSERT_EQ(static_cast<uchar>(bytes[4]), 6);
    for (int i = 0; i < 6; ++i) {
        const int entry = 6 + 16 * i;
        EXPECT_EQ(static_cast<uchar>(bytes[entry]), expected[i].size) << "image " << i + 1;
        EXPECT_EQ(static_cast<uchar>(bytes[entry + 6]), expected[i].bitsPerPixel)
            << "image " << i + 1;
    }
}

TEST(MainIcon, OffersEachSizeToTheWindows) {
    const QIcon icon = MainIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // Membership only: unlike the entries above, the order of the sizes does not matter here.
    for (int size : {16, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

}  // namespace
}  // namespace veltra
