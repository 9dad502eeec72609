#include "application.h"

#include <QEvent>
#include <QGuiApplication>

#include "error_box.h"

namespace veltra {

Application::Application() {
    // Qt would otherwise quit after any last window closes, an error box shown
    // before the main form included, and every later modal loop would then
    // return at once. When the program ends is decided here alone.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
    // The newest form goes first; each is hidden before it is destroyed, so its
    // destruction handler runs with the window already gone from the screen.
    while (!forms_.empty()) {
        forms_.back()->hide();
        forms_.pop_back();
    }
}

void Application::Adopt(std::unique_ptr<QWidget> form) {
    if (!mainForm_) {
        mainForm_ = form.get();
        mainForm_->installEventFilter(this);
    }
    forms_.push_back(std::move(form));
}

bool Application::Ended() const {
    // Qt's quit-on-last-window-closed belongs to its own loop; ours ends when
    // the main form has been closed, which hides it.
    return terminated_ || !mainForm_ || mainForm_->isHidden();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainForm_ && event->type() == QEvent::Hide) loop_.exit(exitCode_);
    return false;
}

int Application::Run() {
    if (mainForm_) mainForm_->show();
    if (Ended()) return exitCode_;
    return loop_.exec();
}

void Application::Terminate(int exitCode) {
    terminated_ = true;
    exitCode_ = exitCode;
    loop_.exit(exitCode);
}

void Application::HandleException(const std::exception& error) {
    MakeErrorBox(title_, QString::fromUtf8(error.what()) + QStringLiteral("。"))->exec();
}

}  // namespace veltra
