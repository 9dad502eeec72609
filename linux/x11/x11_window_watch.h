#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <memory>

#include "saver_window_host.h"

namespace veltra {

// A window on the X display that is not ours (a host's window, or the root
// window): its size as it changes, and the moment it goes away. The watch
// asks to be told of both before it reads the size, so that a change in
// between is told of, not missed.
class X11WindowWatch {
public:
    // The window with this id, watched from now on; null when there is no such window.
    static std::unique_ptr<X11WindowWatch> Open(xcb_connection_t* connection, xcb_window_t id);

    xcb_window_t Id() const { return id_; }
    // In device pixels.
    PixelSize Size() const { return size_; }

    void OnResize(std::function<void()> handler) { onResize_ = std::move(handler); }
    void OnGone(std::function<void()> handler) { onGone_ = std::move(handler); }

    // Every event of the connection; the watch takes what tells of its window.
    void Handle(const xcb_generic_event_t& event);

private:
    X11WindowWatch(xcb_connection_t* connection, xcb_window_t id, PixelSize size)
        : connection_(connection), id_(id), size_(size) {}

    xcb_connection_t* connection_;
    xcb_window_t id_;
    PixelSize size_;
    std::function<void()> onResize_;
    std::function<void()> onGone_;
};

}  // namespace veltra
