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
    // Where the pointer stands as the window is made: where it is first seen.
    Form().PointerAt(PositionOf(QCursor::pos()));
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

void QtMainForm::keyPressEvent(QKeyEvent*) { Form().FormKeyDown(); }

void QtMainForm::mousePressEvent(QMouseEvent* event) { Form().ButtonDown(MouseButtonOf(event->button())); }

void QtMainForm::mouseReleaseEvent(QMouseEvent* event) {
    Form().ButtonUp(MouseButtonOf(event->button()), rect().contains(event->position().toPoint()));
}

void QtMainForm::mouseMoveEvent(QMouseEvent* event) {
    Form().PointerAt(PositionOf(event->globalPosition().toPoint()));
}

}  // namespace veltra
