#pragma once

#include <QRect>
#include <cstdint>

#include "screen_shape.h"

namespace veltra {

// The root window of the X display's default screen, the one DISPLAY names:
// the whole X screen, beneath every other window. 0 on any other window system.
uint32_t X11RootWindowId();

// Where the root window lies in device pixels: at 0, 0, as large as the X
// screen, which may be more than its monitors show. Empty on any other window
// system.
QRect X11RootWindowRect();

// The desktop that the saver covers on X11: every monitor and the whole root
// window (DesktopShapeOf); Qt's screens alone on any other window system.
ScreenShape X11DesktopShape();

}  // namespace veltra
