#include "x11_saver_window.h"

#include <QExposeEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "backing_store_frame.h"
#include "device_pixels.h"
#include "x11_black_background.h"
#include "x11_connection.h"

namespace veltra {

X11SaverWindow::X11SaverWindow(Application& application, TickSource& ticks)
    : application_(application), ticks_(ticks), form_(*this, ticks_), onX11_(X11Connection() != nullptr) {
    // A paint covers its whole region itself, and Qt erases nothing before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (onX11_) {
        // Painted by no one but the X server, and so given no backing store.
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
    }
}

void X11SaverWindow::SetFrameHandler(FrameHandler frame) { application_.SetOnFrame(std::move(frame), ticks_); }

void X11SaverWindow::DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) {
    if (!reach_) reach_ = FindReach();
    if (!onX11_) return DrawThroughBackingStore(draw);
    if (!frames_) {
        frames_ = X11Frames::For(*windowHandle());
        // Pixels of a palette are none the canvas can write. A window that
        // has gone meanwhile, with the host's window it lay in, is no such
        // display: the watch on the host's window ends the saver for that.
        if (!frames_) return WindowGone() ? void() : EndUndrawable();
    }
    frames_->DrawFrame(reach_->size.width(), reach_->size.height(), reach_->clip, draw);
}

void X11SaverWindow::DrawThroughBackingStore(const std::function<void(DrawingSurface&)>& draw) {
    BackingStoreFrame frame(*this, rect(), [clip = reach_->clip] { return clip; });
    // An image of a kind the canvas does not know is never written as if it were another.
    if (frame.Undrawable()) EndUndrawable();
    draw(frame.Canvas());
    framesDrawn_ = true;
}  // the frame is shown here

bool X11SaverWindow::event(QEvent* event) {
    // A frame's reach changes only with the window's size, its showing, and
    // the screen it is on, whose pixels may be of another size; asked of Qt on
    // every frame, it would cost more than the frame's own lines.
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide || type == QEvent::ScreenChangeInternal)
        reach_.reset();
    // The X window is made, and from now on the server paints it black.
    if (type == QEvent::WinIdChange && onX11_) GiveX11BlackBackground(static_cast<uint32_t>(winId()));
    return QWidget::event(event);
}

void X11SaverWindow::paintEvent(QPaintEvent* event) {
    if (onX11_) return;
    QPainter canvas(this);
    canvas.fillRect(event->rect(), Qt::black);
}

QPaintEngine* X11SaverWindow::paintEngine() const { return onX11_ ? nullptr : QWidget::paintEngine(); }

void X11SaverWindow::showEvent(QShowEvent*) {
    windowHandle()->installEventFilter(this);
    // The colours of a display of 8 bits or fewer are a palette's, and Qt's
    // backing store has no pixels there that anyone could paint: said before
    // the window is first painted, which would fail on every frame.
    if (screen()->depth() <= 8) EndUndrawable();
}

bool X11SaverWindow::WindowGone() const {
    xcb_connection_t* connection = X11Connection();
    xcb_generic_error_t* error = nullptr;
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, static_cast<xcb_window_t>(winId())), &error));
    const bool gone = error && error->error_code == XCB_WINDOW;
    std::free(error);
    return gone;
}

void X11SaverWindow::EndUndrawable() {
    std::fprintf(stderr,
                 "veltra: cannot draw on this display (depth %d): its pixels are none that "
                 "the saver can write\n",
                 screen()->depth());
    application_.Terminate(1);
}

bool X11SaverWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle() || event->type() != QEvent::Expose) return false;
    // The server has painted the exposed part black; the frame on it comes again.
    if (frames_) {
        frames_->Redraw();
        return false;
    }
    // Qt answers the window system's expose from its backing store and paints
    // nothing. Here an uncovered part of the window is a paint like any other,
    // which blackens what it covers, so it is asked for. Until a frame has been
    // drawn the window is black from its first paint, and that paint is enough.
    if (framesDrawn_) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED  // the region is exactly what this paint needs
        repaint(static_cast<QExposeEvent*>(event)->region());
        QT_WARNING_POP
    }
    return false;
}

X11SaverWindow::Reach X11SaverWindow::FindReach() const {
    const qreal ratio = devicePixelRatioF();
    const QRect visible = ToDevicePixels(rect() & visibleRegion().boundingRect(), ratio);
    return {size() * ratio,
            {static_cast<int16_t>(visible.left()), static_cast<int16_t>(visible.top()),
             static_cast<int16_t>(visible.left() + visible.width()),
             static_cast<int16_t>(visible.top() + visible.height())}};
}

}  // namespace veltra
