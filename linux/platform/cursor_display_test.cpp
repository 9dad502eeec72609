/*
 * Drives the display count down and up through a table of calls, checking the returned count and
 * Qt's override cursor after each.
 */
#include "cursor_display.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace veltra {
namespace {

bool PointerHidden() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::BlankCursor;
}

TEST(ShowCursor, HidesThePointerWhileTheCountIsBelowZero) {
    struct Step {
        bool show;
        int count;
        bool hidden;
    };
    // The count is shared by the whole process, so the steps rely on it starting at 0 and bring it
    // back there.
    const Step steps[] = {
        {false, -1, true}, {false, -2, true}, {true, -1, true}, {true, 0, false},
        {true, 1, false},  {false, 0, false}, {false, -1, true}, {true, 0, false},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(ShowCursor(step.show), step.count);
        EXPECT_EQ(PointerHidden(), step.hidden) << "at count " << step.count;
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the override is gone, not stacked";
}

}  // namespace
}  // namespace veltra
