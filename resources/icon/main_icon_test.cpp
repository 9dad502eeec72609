/*
 * Checks the installed group file byte by byte, then compares the icon that MainIcon() returns
 * with Qt's own reading of that file. Both tests need the file written beforehand.
 */
#include "main_icon.h"

#include <gtest/gtest.h>

#include <QFile>

namespace veltra {
namespace {

// The icon group as installed beside the program, written by make_icon.
const QString kGroupFile = QStringLiteral(VELTRA_ICON_DIR "/MAINICON.ico");

TEST(MainIcon, TheGroupFileCarriesTheSixImagesInOrder) {
    QFile file(kGroupFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    struct Image {
        int size, bitsPerPixel;
    };
    const Image expected[] = {{32, 4}, {16, 4}, {48, 4}, {32, 8}, {48, 8}, {16, 8}};
    ASSERT_EQ(static_cast<uchar>(bytes[4]), 6);
    for (int i = 0; i < 6; ++i) {
        // A 6-byte header precedes the 16-byte entries: image 3 starts at 6 + 16 * 2 = 38, its
        // size in byte 38, its depth in byte 44.
        const int entry = 6 + 16 * i;
        EXPECT_EQ(static_cast<uchar>(bytes[entry]), expected[i].size) << "image " << i + 1;
        EXPECT_EQ(static_cast<uchar>(bytes[entry + 6]), expected[i].bitsPerPixel)
            << "image " << i + 1;
    }
}

TEST(MainIcon, OffersTheWindowsWhatTheGroupFileOffers) {
    const QIcon group(kGroupFile);
    const QIcon icon = MainIcon();
    ASSERT_EQ(icon.availableSizes(), group.availableSizes());
    // Each size occurs at two depths, so six images give three sizes.
    ASSERT_EQ(icon.availableSizes(), QList<QSize>({{32, 32}, {16, 16}, {48, 48}}));
    for (const QSize& size : icon.availableSizes()) {
        // One common format on both sides, so only pixel values decide.
        const QImage want = group.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), want)
            << size.width() << " pixels";
    }
}

}  // namespace
}  // namespace veltra
