#include "x11_window_watch.h"

#include <xcb/xcb.h>

#include "x11_connection.h"

namespace veltra {

namespace {

// Adds the window's changes to what this client hears of it. Whatever Qt
// already asked of the window stays (of the root window, its properties among
// others). False when the window is not there: the request is checked, so
// that a window gone meanwhile is an answer here, not an error for Qt to log.
bool HearOfChanges(xcb_connection_t* connection, uint32_t id) {
    xcb_generic_error_t* error = nullptr;
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), &error));
    const X11Reply<xcb_generic_error_t> noAttributes(error);
    if (!attributes) return false;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const X11Reply<xcb_generic_error_t> refused(
        xcb_request_check(connection, xcb_change_window_attributes_checked(connection, id, XCB_CW_EVENT_MASK, &mask)));
    return !refused;
}

}  // namespace

std::unique_ptr<X11WindowWatch> X11WindowWatch::Open(uint32_t id) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || id == 0 || !HearOfChanges(connection, id)) return nullptr;
    // Read only now: a change from here on comes as an event as well.
    xcb_generic_error_t* error = nullptr;
    const X11Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), &error));
    const X11Reply<xcb_generic_error_t> noGeometry(error);
    if (!geometry) return nullptr;
    std::unique_ptr<X11WindowWatch> watch(new X11WindowWatch(id, QSize(geometry->width, geometry->height)));
    qGuiApp->installNativeEventFilter(watch.get());
    return watch;
}

X11WindowWatch::X11WindowWatch(uint32_t id, QSize size) : id_(id), size_(size) {}

X11WindowWatch::~X11WindowWatch() { qGuiApp->removeNativeEventFilter(this); }

bool X11WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
            const QSize size(configure->width, configure->height);
            if (configure->window == id_ && size != size_) {
                size_ = size;
                if (onResize_) onResize_();
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            if (static_cast<const xcb_destroy_notify_event_t*>(message)->window == id_ && onGone_) onGone_();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace veltra
