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
    // Qt's coarse timers may fire up to 5 % late; a frame's wait is exact to the millisecond.
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setSingleShot(true);
    QObject::connect(&frameTimer_, &QTimer::timeout, this, [this] { FrameTimeout(); });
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

void Application::SetOnFrame(FrameHandler frame, TickSource& ticks) {
    frame_ = std::move(frame);
    ticks_ = &ticks;
    frameDue_ = ticks.GetTickCount();
}

void Application::FrameTimeout() {
    if (Ended()) return;
    // The timer counts on the same clock as the ticks, but rounds otherwise:
    // a timeout a little before the tick is armed again for the rest.
    int32_t wait = MillisecondsUntil(frameDue_, ticks_->GetTickCount());
    if (wait == 0) {
        RunGuarded([this] { frameDue_ = frame_(); });
        if (Ended()) return;
        wait = MillisecondsUntil(frameDue_, ticks_->GetTickCount());
    }
    frameTimer_.start(wait);
}

int Application::Run() {
    if (mainForm_) mainForm_->show();
    if (Ended()) return exitCode_;
    // What showing it asked for (its first paint) comes before the first frame.
    QGuiApplication::processEvents();
    if (Ended()) return exitCode_;
    if (frame_) frameTimer_.start(0);
    const int code = loop_.exec();
    frameTimer_.stop();
    return code;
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
