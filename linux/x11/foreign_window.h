#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "x11_window_watch.h"

class QWindow;

namespace veltra {

// A foreign window: one of another program on the X display that the saver
// draws in, such as the one a screen saver like XScreenSaver hands it, or the
// root window; its size as it changes, the moment it goes away, and Qt's
// handle on it.
class ForeignWindow {
public:
    // The window with this id, watched from now on; or, when there is none to
    // draw in, why not: no such window, or no X11 display.
    static std::variant<std::unique_ptr<ForeignWindow>, std::string> Open(uint32_t id);

    ~ForeignWindow();

    // Qt's handle on the window, to put a window of ours inside it.
    QWindow* Window() const { return window_.get(); }
    // Its size and its going away.
    X11WindowWatch& Watch() const { return *watch_; }
    // The root window is the desktop itself, beneath every other window.
    bool IsRoot() const;

private:
    explicit ForeignWindow(std::unique_ptr<X11WindowWatch> watch);

    std::unique_ptr<X11WindowWatch> watch_;
    std::unique_ptr<QWindow> window_;
};

}  // namespace veltra
