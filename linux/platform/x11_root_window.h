#pragma once

#include <cstdint>

namespace veltra {

// The root window of the X display's default screen, the one DISPLAY names:
// the whole X screen, beneath every other window. 0 on any other window system.
uint32_t X11RootWindowId();

}  // namespace veltra
