#pragma once

#include <cstdint>

namespace veltra {

// Tells the window manager that a window of ours is the desktop (EWMH): a
// window of the desktop type, which it keeps below every other window and
// leaves out of taskbars, pagers and the list of windows to switch to. For a
// window that is not yet shown, whose type and state the window manager reads
// when it is. Does nothing on any other window system.
void MarkAsX11Desktop(uint32_t window);

}  // namespace veltra
