/*
 * Counts show and hide calls, touching Qt's override cursor only when the count passes between 0
 * and -1.
 */
#include "cursor_display.h"

#include <QCursor>
#include <QGuiApplication>

namespace veltra {

namespace {
int displayCount = 0;
}

int ShowCursor(bool show) {
    const bool wasHidden = displayCount < 0;
    displayCount += show ? 1 : -1;
    const bool hidden = displayCount < 0;
    // Qt stacks override cursors, so going from -1 to -2 must not push another.
    if (hidden && !wasHidden) QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    if (!hidden && wasHidden) QGuiApplication::restoreOverrideCursor();
    return displayCount;
}

}  // namespace veltra
