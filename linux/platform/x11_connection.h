#pragma once

#include <xcb/xcb.h>

#include <QGuiApplication>

namespace veltra {

// The connection to the X server that Qt opened; null on any other window system.
inline xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace veltra
