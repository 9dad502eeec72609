#include "output_window.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QExposeEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <utility>

#include "device_pixels.h"
#include "main_icon.h"
#include "mouse_button.h"

namespace veltra {

OutputWindow::OutputWindow(QScreen& screen, QPoint origin, Listener& listener, SurfaceGlobals* globals)
    : screen_(&screen), origin_(origin), listener_(listener), globals_(globals) {
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowIcon(MainIcon());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // A paint covers its whole region itself, and Qt erases nothing before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Movements without a button held count too.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    // The window and its backing store exist from creation on, so that a frame
    // may be drawn into them before the window is first shown.
    create();
    windowHandle()->setScreen(&screen);
    setGeometry(screen.geometry());
}

void OutputWindow::ShowOnOutput() {
    // The output that xdg-shell's full-screen state names is the window's screen.
    if (screen_) windowHandle()->setScreen(screen_);
    showFullScreen();
}

void OutputWindow::paintEvent(QPaintEvent* event) {
    QPainter canvas(this);
    canvas.fillRect(event->rect(), Qt::black);
    PaintSurfaceBlack(ToDevicePixels(event->rect(), devicePixelRatioF()));
}

void OutputWindow::PaintSurfaceBlack(const QRect& rect) {
    if (!globals_) return;
    const int scale = qRound(devicePixelRatioF());
    const QSize size = this->size() * scale;
    if (surface_ && surface_->Size() == size) {
        surface_->FillBlack(rect);
        return;
    }
    surface_.reset();
    // The window's surface that Qt commits at the end of this paint, which
    // shows the new surface over it, black.
    auto* window = static_cast<wl_surface*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", windowHandle()));
    if (window) surface_ = OutputSurface::Over(*globals_, *window, size, scale);
}

void OutputWindow::showEvent(QShowEvent*) { windowHandle()->installEventFilter(this); }

bool OutputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle()) return false;
    // Qt's surface goes with the window hidden; a new one comes with the next show.
    if (event->type() == QEvent::Hide) surface_.reset();
    const bool configured = (event->type() == QEvent::Expose && windowHandle()->isExposed()) ||
                            event->type() == QEvent::WindowStateChange;
    if (configured) {
        repaint();
        if (placement_ == Placement::Placed && screen_ && size() == screen_->size()) shown_ = true;
    }
    // The compositor's first frame after the window is shown: it has placed the
    // window on its output. A window placed on an output other than the one with
    // the focus, while the focused one shows another full-screen window, may be
    // shown there without its pixels until the output is drawn again whole;
    // leaving full screen and entering it again makes the compositor draw it whole.
    if (configured && placement_ == Placement::Shown) windowHandle()->requestUpdate();
    // A window that the compositor has not yet put in full screen is left as
    // it is: it enters the full screen afresh when the compositor gets to it.
    if (event->type() == QEvent::UpdateRequest && placement_ == Placement::Shown) {
        const bool held = windowHandle()->windowStates() & Qt::WindowFullScreen;
        placement_ = held ? Placement::Leaving : Placement::Placed;
        if (held) showNormal();
    }
    // Left once the compositor says so: the window's own state changes as soon
    // as it is asked to, and the compositor's word that it took the full screen
    // asked for before may come after that, and makes the widget full screen
    // again. The full screen is asked for again once the widget too has taken
    // the state the compositor reports, which Qt gives it after this filter:
    // asked before, the widget would count as full screen and ask nothing.
    if (event->type() == QEvent::WindowStateChange && placement_ == Placement::Leaving &&
        !(windowHandle()->windowStates() & Qt::WindowFullScreen)) {
        placement_ = Placement::Placed;
        QMetaObject::invokeMethod(this, &QWidget::showFullScreen, Qt::QueuedConnection);
    }
    return false;
}

void OutputWindow::enterEvent(QEnterEvent* event) {
    // Qt sends the compositor a window's cursor only when the cursor it last
    // asked for was another. The blank cursor set before the pointer first
    // entered counts as asked for, and would never be sent: the cursor is set
    // to another and back, in one go, so that the compositor hides the pointer.
    unsetCursor();
    setCursor(Qt::BlankCursor);
    if (shown_) listener_.PointerAt(OnDesktop(event->position()));
}

void OutputWindow::keyPressEvent(QKeyEvent*) { listener_.KeyDown(); }

void OutputWindow::mousePressEvent(QMouseEvent* event) {
    listener_.ButtonDown(MouseButtonOf(event->button()));
}

void OutputWindow::mouseReleaseEvent(QMouseEvent* event) {
    listener_.ButtonUp(MouseButtonOf(event->button()), OnDesktop(event->position()));
}

void OutputWindow::mouseMoveEvent(QMouseEvent* event) {
    // Until the window stands full screen on its output, the pointer's place in
    // it says nothing of its place on the desktop: the window moves under a
    // pointer that stays.
    if (shown_) listener_.PointerAt(OnDesktop(event->position()));
}

PointerPosition OutputWindow::OnDesktop(QPointF local) const {
    const QPoint device = (local * devicePixelRatioF()).toPoint();
    return {origin_.x() + device.x(), origin_.y() + device.y()};
}

}  // namespace veltra
