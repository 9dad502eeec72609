// The dialog's tests need a QApplication, and the face stand-ins that the
// program registers at its start.
#include <gtest/gtest.h>

#include <QApplication>

#include "dialog_face.h"

int main(int argc, char** argv) {
    // Headless also when CTest lists the tests, which it does without their environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    veltra::SubstituteDialogFace();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
