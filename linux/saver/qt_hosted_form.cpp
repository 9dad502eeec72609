#include "qt_hosted_form.h"

#include <QWindow>

#include "x11_desktop_window.h"

namespace veltra {

QtHostedForm::QtHostedForm(Application& application, HostWindow& host, TickSource& ticks)
    : QtSaverWindow(application, ticks), host_(host) {
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    host_.Watch().OnResize([this] { setGeometry(HostArea()); });
    host_.Watch().OnGone([this] { close(); });
}

void QtHostedForm::Maximize() {
    if (host_.IsRoot()) {
        // A window of its own over the whole root window, which the window
        // manager treats as the desktop.
        create();
        MarkAsX11Desktop(static_cast<uint32_t>(winId()));
    } else {
        // Qt Widgets cannot make a window inside another program's: a widget
        // whose window has a parent when it is made is no longer a window, and
        // has no pixels. So the window is made first, not yet shown, and moved
        // into the host's straight away. Should the host's window be gone by
        // then, its going away is already on its way and ends the saver.
        create();
        windowHandle()->setParent(host_.Window());
    }
    setGeometry(HostArea());
}

void QtHostedForm::showEvent(QShowEvent* event) {
    QtSaverWindow::showEvent(event);
    // Without a window manager, nothing else keeps the desktop beneath the other windows.
    if (host_.IsRoot()) lower();
}

DesktopSize QtHostedForm::ScreenSize() {
    const QSize size = host_.Watch().Size();
    return {size.width(), size.height()};
}

QRect QtHostedForm::HostArea() const {
    return QRect(QPoint(), (QSizeF(host_.Watch().Size()) / devicePixelRatioF()).toSize());
}

}  // namespace veltra
