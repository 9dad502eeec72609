/*
 * Opens another program's X window by id: it checks for an X connection, starts the watch, and
 * only then wraps the id for Qt. A failure comes back as a message in the variant.
 */
#include "foreign_window.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdio>

#include "x11_connection.h"
#include "x11_root_window.h"

namespace veltra {

std::variant<std::unique_ptr<ForeignWindow>, std::string> ForeignWindow::Open(uint32_t id) {
    if (!X11Connection())
        return "a host's window needs an X11 display, not \"" + QGuiApplication::platformName().toStdString() + "\"";
    std::unique_ptr<X11WindowWatch> watch = X11WindowWatch::Open(id);
    if (!watch) {
        char text[64];
        std::snprintf(text, sizeof text, "there is no window 0x%x to draw in", id);
        return text;
    }
    return std::unique_ptr<ForeignWindow>(new ForeignWindow(std::move(watch)));
}

// The watch is declared before window_, so it is already in place when its id is read here.
ForeignWindow::ForeignWindow(std::unique_ptr<X11WindowWatch> watch)
    : watch_(std::move(watch)), window_(QWindow::fromWinId(watch_->Id())) {}

// Out of line, where QWindow is complete.
ForeignWindow::~ForeignWindow() = default;

bool ForeignWindow::IsRoot() const { return watch_->Id() == X11RootWindowId(); }

}  // namespace veltra
