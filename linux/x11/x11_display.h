#pragma once

#include <xcb/xcb.h>

#include <memory>

namespace veltra {

// The saver's own connection to the X server that DISPLAY names, and the
// screen it names: the saver speaks to the server on it alone, with nobody
// else's requests, events or threads beside its own.
class X11Display {
public:
    // Connected; null when the server cannot be reached.
    static std::unique_ptr<X11Display> Open();
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    xcb_connection_t* Connection() const { return connection_; }
    const xcb_screen_t& Screen() const { return *screen_; }
    xcb_window_t Root() const { return screen_->root; }
    // The atom of `name`, made when the server has none yet; XCB_ATOM_NONE on failure.
    xcb_atom_t Atom(const char* name) const;

private:
    X11Display(xcb_connection_t* connection, const xcb_screen_t* screen)
        : connection_(connection), screen_(screen) {}

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
};

}  // namespace veltra
