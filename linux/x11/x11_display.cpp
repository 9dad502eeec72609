#include "x11_display.h"

#include <csignal>
#include <cstring>

#include "x11_reply.h"

namespace veltra {

std::unique_ptr<X11Display> X11Display::Open() {
    // A server that goes away while a request is on its way is a lost
    // connection, which the loop reports, not a signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    int number = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screen.rem && number > 0; --number) xcb_screen_next(&screen);
    if (!screen.rem) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11Display>(new X11Display(connection, screen.data));
}

X11Display::~X11Display() { xcb_disconnect(connection_); }

xcb_atom_t X11Display::Atom(const char* name) const {
    const X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, false, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace veltra
