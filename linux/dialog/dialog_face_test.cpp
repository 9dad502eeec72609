#include "dialog_face.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QStringList>

namespace veltra {
namespace {

TEST(DialogFaceTest, IsDrawnInIPAGothic) {
    SubstituteDialogFace();
    QFont font(kDialogFace);
    font.setPixelSize(15);
    // QFontInfo tells the face that was matched; the QFont itself would only repeat the one asked
    // for.
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "IPAGothic");
}

TEST(DialogFaceTest, FallsBackOnFacesThatCoverJapanese) {
    SubstituteDialogFace();
    // Qt keeps the substitutes' names in lower case.
    const QStringList substitutes = QFont::substitutes(kDialogFace);
    // first() and sliced(1) both need at least one entry.
    ASSERT_FALSE(substitutes.isEmpty());
    EXPECT_EQ(substitutes.first().toStdString(), "ipagothic");
    for (const QString& family : substitutes.sliced(1)) {
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
            << family.toStdString();
    }
}

}  // namespace
}  // namespace veltra
