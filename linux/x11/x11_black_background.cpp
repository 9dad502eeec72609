#include "x11_black_background.h"

#include <xcb/xcb.h>

#include "x11_connection.h"

namespace veltra {

void GiveX11BlackBackground(uint32_t window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // The root window's screen's black, whatever the depth.
    const uint32_t black = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->black_pixel;
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &black);
    // What is already on the screen is painted now, not at the next expose.
    xcb_clear_area(connection, false, window, 0, 0, 0, 0);
    xcb_flush(connection);
}

}  // namespace veltra
