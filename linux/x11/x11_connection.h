#pragma once

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace veltra {

// Qt's own X11 interface, when Qt draws on X11; null on any other window system.
// Qt's offscreen platform offers the interface too, for its GL, while it draws
// nowhere on the X display.
inline const QNativeInterface::QX11Application* X11Application() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

// The connection to the X server that Qt opened; null on any other window system.
inline xcb_connection_t* X11Connection() {
    const auto* x11 = X11Application();
    return x11 ? x11->connection() : nullptr;
}

// A reply (or an error) from the X server, which the receiver frees.
struct FreeX11Reply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using X11Reply = std::unique_ptr<Reply, FreeX11Reply>;

}  // namespace veltra
