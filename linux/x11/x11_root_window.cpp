#include "x11_root_window.h"

#include "x11_connection.h"

// Last, since its macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace veltra {

uint32_t X11RootWindowId() {
    const auto* x11 = X11Application();
    Display* display = x11 ? x11->display() : nullptr;
    return display ? static_cast<uint32_t>(DefaultRootWindow(display)) : 0;
}

QRect X11RootWindowRect() {
    xcb_connection_t* connection = X11Connection();
    const uint32_t root = X11RootWindowId();
    if (!connection || !root) return {};
    // Asked each time: the screen grows and shrinks with RandR.
    const X11Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root), nullptr));
    return geometry ? QRect(0, 0, geometry->width, geometry->height) : QRect();
}

ScreenShape X11DesktopShape() { return DesktopShape(X11RootWindowRect()); }

}  // namespace veltra
