#include "x11_hosted_form.h"

#include <QWindow>

#include "x11_desktop_window.h"

namespace veltra {

X11HostedForm::X11HostedForm(Application& application, ForeignWindow& foreign, TickSource& ticks)
    : X11SaverWindow(application, ticks), foreign_(foreign) {
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    foreign_.Watch().OnResize([this] { setGeometry(ForeignArea()); });
    foreign_.Watch().OnGone([this] { close(); });
}

void X11HostedForm::Maximize() {
    if (foreign_.IsRoot()) {
        // A window of its own over the whole root window, which the window
        // manager treats as the desktop.
        create();
        MarkAsX11Desktop(static_cast<uint32_t>(winId()));
    } else {
        // Qt Widgets cannot make a window inside another program's: a widget
        // whose window has a parent when it is made is no longer a window, and
        // has no pixels. So the window is made first, not yet shown, and moved
        // into the foreign one straight away. Should that window be gone by
        // then, its going away is already on its way and ends the saver.
        create();
        windowHandle()->setParent(foreign_.Window());
    }
    setGeometry(ForeignArea());
}

void X11HostedForm::showEvent(QShowEvent* event) {
    X11SaverWindow::showEvent(event);
    // Without a window manager, nothing else keeps the desktop beneath the other windows.
    if (foreign_.IsRoot()) lower();
}

PixelSize X11HostedForm::ScreenSize() {
    const QSize size = foreign_.Watch().Size();
    return {size.width(), size.height()};
}

QRect X11HostedForm::ForeignArea() const {
    return QRect(QPoint(), (QSizeF(foreign_.Watch().Size()) / devicePixelRatioF()).toSize());
}

}  // namespace veltra
