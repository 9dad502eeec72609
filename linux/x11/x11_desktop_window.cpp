#include "x11_desktop_window.h"

#include <xcb/xcb.h>

#include <array>
#include <cstring>

#include "x11_connection.h"

namespace veltra {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void MarkAsX11Desktop(uint32_t window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // In place of the types Qt gave it, the undecorated normal window among them.
    const xcb_atom_t type = Atom(connection, "_NET_WM_WINDOW_TYPE_DESKTOP");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &type);
    // Added to the states, which Qt adds its own to as it shows the window.
    const std::array<xcb_atom_t, 3> states = {Atom(connection, "_NET_WM_STATE_BELOW"),
                                              Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, states.size(), states.data());
    xcb_flush(connection);
}

}  // namespace veltra
