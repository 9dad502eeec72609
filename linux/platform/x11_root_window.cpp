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

}  // namespace veltra
