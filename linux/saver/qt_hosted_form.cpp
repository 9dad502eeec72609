#include "qt_hosted_form.h"

#include <QWindow>

namespace veltra {

QtHostedForm::QtHostedForm(Application& application, HostWindow& host, TickSource& ticks)
    : QtSaverWindow(application, ticks), host_(host) {
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    host_.OnResize([this] { setGeometry(HostArea()); });
    host_.OnGone([this] { close(); });
}

void QtHostedForm::Maximize() {
    create();
    windowHandle()->setParent(host_.Window());
    setGeometry(HostArea());
}

void QtHostedForm::showEvent(QShowEvent* event) {
    QtSaverWindow::showEvent(event);
    if (host_.IsRoot()) lower();
}

DesktopSize QtHostedForm::ScreenSize() { return {host_.Size().width(), host_.Size().height()}; }

QRect QtHostedForm::HostArea() const {
    return QRect(QPoint(), (QSizeF(host_.Size()) / devicePixelRatioF()).toSize());
}

}  // namespace veltra
