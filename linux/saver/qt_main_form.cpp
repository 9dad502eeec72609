#include "qt_main_form.h"

#include <QCursor>
#include <QMouseEvent>

#include "cursor_display.h"
#include "main_icon.h"

namespace veltra {

QtMainForm::QtMainForm(Application& application, TickSource& ticks, ScreenShape screen)
    : QtSaverWindow(application, ticks), screen_(screen), pointer_(QCursor::pos()) {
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

DesktopSize QtMainForm::ScreenSize() {
    const QSize size = screen_.DeviceSize();
    return {size.width(), size.height()};
}

void QtMainForm::keyPressEvent(QKeyEvent*) { Form().FormKeyDown(); }

void QtMainForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void QtMainForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click is the left button pressed on the window and released over it.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) Form().FormClick();
}

void QtMainForm::mouseMoveEvent(QMouseEvent* event) {
    // Before a button event Qt reports a movement to wherever the pointer is, if
    // it has not yet seen it there; only a change of position is a movement, so
    // that the right and middle buttons stay without effect.
    const QPoint at = event->globalPosition().toPoint();
    if (at == pointer_) return;
    pointer_ = at;
    Form().FormMouseMove();
}

}  // namespace veltra
