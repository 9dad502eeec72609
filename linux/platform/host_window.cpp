#include "host_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>

#include "x11_connection.h"

// Last, since its macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace veltra {

namespace {

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace

std::unique_ptr<HostWindow> HostWindow::Open(uint32_t id) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return nullptr;
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr),
        &std::free);
    if (!geometry || !attributes) return nullptr;
    // Our own interest in the window is added to whatever Qt already asked of
    // it (it watches the root window's properties, for one).
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    std::unique_ptr<HostWindow> window(new HostWindow(id, QSize(geometry->width, geometry->height)));
    qGuiApp->installNativeEventFilter(window.get());
    return window;
}

uint32_t HostWindow::RootWindowId() {
    // The root of the display's default screen, the one DISPLAY names.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? static_cast<uint32_t>(DefaultRootWindow(x11->display())) : 0;
}

HostWindow::HostWindow(uint32_t id, QSize size)
    : id_(id), size_(size), window_(QWindow::fromWinId(id)) {}

HostWindow::~HostWindow() { qGuiApp->removeNativeEventFilter(this); }

bool HostWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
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
            if (static_cast<const xcb_destroy_notify_event_t*>(message)->window == id_ && onGone_)
                onGone_();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace veltra
