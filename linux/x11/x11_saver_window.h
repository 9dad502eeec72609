#pragma once

#include <xcb/xcb.h>

#include "saver_placement.h"
#include "saver_window_host.h"
#include "x11_display.h"

namespace veltra {

// Makes the saver's window, not yet shown, `size` device pixels at the
// parent's corner: its background black, which the X server paints on map
// and on every expose, of the parent's depth and visual, named "MainForm".
// `kind` says what it is: the saver's own window over the whole X screen
// (one that no window manager handles), one inside a host's window `parent`,
// which takes no input and leaves it to the host, or the desktop, on the root
// window beneath every other window and never focused.
xcb_window_t MakeSaverWindow(const X11Display& display, SaverPlacement::Kind kind, xcb_window_t parent,
                             PixelSize size);

// A pointer of no pixels, for a window that hides it.
xcb_cursor_t MakeHiddenCursor(const X11Display& display);

}  // namespace veltra
