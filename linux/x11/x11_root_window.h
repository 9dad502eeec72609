#pragma once

#include <QRect>
#include <cstdint>

namespace veltra {

// The root window of the X display's default screen, the one DISPLAY names:
// the whole X screen, beneath every other window. 0 on any other window system.
uint32_t X11RootWindowId();

// Where the root window lies in device pixels: at 0, 0, as large as the X
// screen, which may be more than its monitors show. Empty on any other window
// system.
QRect X11RootWindowRect();

}  // namespace veltra
