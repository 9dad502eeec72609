#include "x11_window_watch.h"

#include <optional>

#include "x11_reply.h"

namespace veltra {

namespace {

// Adds the window's changes to what this client hears of it; whatever else it
// hears of the window stays. False when the window is not there: the request
// is checked, so that a window gone meanwhile is an answer here.
bool HearOfChanges(xcb_connection_t* connection, xcb_window_t id) {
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

// The window's size as the server has it now; nothing when the window is gone.
std::optional<PixelSize> SizeOf(xcb_connection_t* connection, xcb_window_t id) {
    xcb_generic_error_t* error = nullptr;
    const X11Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), &error));
    const X11Reply<xcb_generic_error_t> noGeometry(error);
    if (!geometry) return std::nullopt;
    return PixelSize{geometry->width, geometry->height};
}

}  // namespace

std::unique_ptr<X11WindowWatch> X11WindowWatch::Open(xcb_connection_t* connection, xcb_window_t id) {
    if (id == 0 || !HearOfChanges(connection, id)) return nullptr;
    // Read only now: a change from here on comes as an event as well.
    const std::optional<PixelSize> size = SizeOf(connection, id);
    if (!size) return nullptr;
    return std::unique_ptr<X11WindowWatch>(new X11WindowWatch(connection, id, *size));
}

void X11WindowWatch::Handle(const xcb_generic_event_t& event) {
    switch (event.response_type & 0x7F) {
        case XCB_CONFIGURE_NOTIFY: {
            if (reinterpret_cast<const xcb_configure_notify_event_t&>(event).window != id_) return;
            // Asked of the server rather than read from the event: with
            // Xinerama, the root window's event tells the size of its first
            // head alone, where the window itself holds them all.
            const std::optional<PixelSize> size = SizeOf(connection_, id_);
            if (!size || (size->width == size_.width && size->height == size_.height)) return;
            size_ = *size;
            if (onResize_) onResize_();
            return;
        }
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == id_ && onGone_) onGone_();
            return;
        default:
            return;
    }
}

}  // namespace veltra
