#include "host_window.h"

#include <QGuiApplication>
#include <QWindow>

// Last, since its macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace veltra {

std::unique_ptr<HostWindow> HostWindow::Open(uint32_t id) {
    std::unique_ptr<X11WindowWatch> watch = X11WindowWatch::Open(id);
    if (!watch) return nullptr;
    return std::unique_ptr<HostWindow>(new HostWindow(std::move(watch)));
}

uint32_t HostWindow::RootWindowId() {
    // The root of the display's default screen, the one DISPLAY names.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? static_cast<uint32_t>(DefaultRootWindow(x11->display())) : 0;
}

HostWindow::HostWindow(std::unique_ptr<X11WindowWatch> watch)
    : watch_(std::move(watch)), window_(QWindow::fromWinId(watch_->Id())) {}

// Out of line, where QWindow is complete.
HostWindow::~HostWindow() = default;

}  // namespace veltra
