#include "qt_main_form.h"

#include <QCursor>
#include <QMouseEvent>

#include "cursor_display.h"
#include "main_icon.h"
#include "mouse_button.h"

namespace veltra {
namespace {

PointerPosition PositionOf(QPoint global) { return {global.x(), global.y()}; }

}  // namespace

QtMainForm::QtMainForm(Application& application, TickSource& ticks, ScreenShape screen)
    : QtSaverWindow(application, ticks), screen_(screen) {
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

void QtMainForm::Maximize() {
    // Without a window manager the full-screen state is ignored, so the window
    // takes the screen's geometry as well.
    setGeometry(screen_.geometry);
    setWindowState(Qt::WindowFullScreen);
    // The window and its backing store exist from creation on, hidden until the loop shows them.
    create();
    if (!hold_) hold_.emplace(*windowHandle());
}

void QtMainForm::FollowDesktop() {
    screen_ = DesktopShape();
    setGeometry(screen_.geometry);
}

void QtMainForm::ShowCursor(bool show) { veltra::ShowCursor(show); }

PixelSize QtMainForm::ScreenSize() {
    const QSize size = screen_.DeviceSize();
    return {size.width(), size.height()};
}

// Where the raw input comes, Qt's is the same input once more, and its
// movements include those the server makes itself.
void QtMainForm::keyPressEvent(QKeyEvent*) {
    if (!rawInput_) Form().FormKeyDown();
}

void QtMainForm::mousePressEvent(QMouseEvent* event) {
    if (!rawInput_) Form().ButtonDown(MouseButtonOf(event->button()));
}

void QtMainForm::mouseReleaseEvent(QMouseEvent* event) {
    if (!rawInput_) Form().ButtonUp(MouseButtonOf(event->button()), rect().contains(event->position().toPoint()));
}

void QtMainForm::mouseMoveEvent(QMouseEvent* event) {
    if (!rawInput_) Form().PointerAt(PositionOf(event->globalPosition().toPoint()));
}

}  // namespace veltra
