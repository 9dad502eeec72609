#include "application.h"

#include <QEventLoop>
#include <QGuiApplication>

#include "error_box.h"
#include "every_frame.h"
#include "wake_noting_dispatcher.h"

namespace veltra {

Application::Application()
    : errorReport_([](const QString& caption, const QString& text) {
          MakeErrorBox(caption, text)->exec();
      }) {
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
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

VELTRA_EVERY_FRAME bool Application::Ended() const {
    // Qt's quit-on-last-window-closed belongs to its own loop; ours ends when
    // the main form has been closed, which hides it.
    return terminated_ || !mainForm_ || mainForm_->isHidden();
}

VELTRA_EVERY_FRAME int Application::Run() {
    if (mainForm_) mainForm_->show();
    // Where the dispatcher notes what arrives, a pass is made only when something may have.
    const WakeNotingDispatcher* noting = WakeNotingDispatcher::Installed();
    while (!Ended()) {
        // Input, paints and closes are handled here, between two idle calls,
        // never during one.
        if (!noting || noting->MayHaveWork()) QGuiApplication::processEvents();
        if (Ended()) break;
        bool done = true;
        if (onIdle_) RunGuarded([&] { onIdle_(*this, done); });
        if (done && !Ended()) QGuiApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return exitCode_;
}

void Application::HandleException(const std::exception& error) {
    errorReport_(title_, QString::fromUtf8(error.what()) + QStringLiteral("。"));
}

}  // namespace veltra
