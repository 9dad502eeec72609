#include "x11_main_form.h"

#include <QCursor>
#include <QMouseEvent>

#include "cursor_display.h"
#include "main_icon.h"
#include "mouse_button.h"

namespace veltra {
namespace {

PointerPosition PositionOf(QPoint global) { return {global.x(), global.y()}; }

}  // namespace

X11MainForm::X11MainForm(Application& application, TickSource& ticks, ScreenShape screen)
    : X11SaverWindow(application, ticks), screen_(screen), rootWindow_(X11WindowWatch::Open(X11RootWindowId())) {
    if (rootWindow_) rootWindow_->OnResize([this] { desktopWatch_.MayHaveChanged(); });
    rawInput_ = X11RawInput::Listen({[this] { Form().FormKeyDown(); },
                                     [this](MouseButton button) { Form().ButtonDown(button); },
                                     // The window covers the whole X screen: a release is over it.
                                     [this](MouseButton button) { Form().ButtonUp(button, true); },
                                     [this](PointerPosition at) { Form().PointerAt(at); }});
    // Where the pointer stands as the window is made: where it is first seen.
    // The raw pointer has gone nowhere yet.
    Form().PointerAt(rawInput_ ? PointerPosition{} : PositionOf(QCursor::pos()));
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowIcon(MainIcon());
    // No window manager may keep the window to one monitor or under its panels.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    // Movements without a button held count too.
    setMouseTracking(true);
}

void X11MainForm::Maximize() {
    // Without a window manager the full-screen state is ignored, so the window
    // takes the screen's geometry as well.
    setGeometry(screen_.geometry);
    setWindowState(Qt::WindowFullScreen);
    // The window and its backing store exist from creation on, hidden until the loop shows them.
    create();
    if (!hold_) hold_.emplace(*windowHandle());
}

void X11MainForm::FollowDesktop() {
    screen_ = X11DesktopShape();
    setGeometry(screen_.geometry);
}

void X11MainForm::ShowCursor(bool show) { veltra::ShowCursor(show); }

PixelSize X11MainForm::ScreenSize() {
    const QSize size = screen_.DeviceSize();
    return {size.width(), size.height()};
}

// Where the raw input comes, Qt's is the same input once more, and its
// movements include those the server makes itself.
void X11MainForm::keyPressEvent(QKeyEvent*) {
    if (!rawInput_) Form().FormKeyDown();
}

void X11MainForm::mousePressEvent(QMouseEvent* event) {
    if (!rawInput_) Form().ButtonDown(MouseButtonOf(event->button()));
}

void X11MainForm::mouseReleaseEvent(QMouseEvent* event) {
    if (!rawInput_) Form().ButtonUp(MouseButtonOf(event->button()), rect().contains(event->position().toPoint()));
}

void X11MainForm::mouseMoveEvent(QMouseEvent* event) {
    if (!rawInput_) Form().PointerAt(PositionOf(event->globalPosition().toPoint()));
}

}  // namespace veltra
