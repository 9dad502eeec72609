#include "screen_hold.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "x11_connection.h"

namespace veltra {

namespace {

constexpr int kRetryIntervalMs = 50;
constexpr int kRetryForMs = 1000;
constexpr int kBackOnTopPauseMs = 100;
constexpr int kKeepOnTopIntervalMs = 250;

// Grabs are asked of the X server itself: Qt's own pointer grab reports success
// while another program holds the pointer.
bool GrabKeyboard(xcb_connection_t* connection, xcb_window_t window) {
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        connection,
        xcb_grab_keyboard(connection, false, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return held;
}

bool GrabPointer(xcb_connection_t* connection, xcb_window_t window) {
    constexpr uint16_t kEvents = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                 XCB_EVENT_MASK_LEAVE_WINDOW;
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, false, window, kEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return held;
}

// Qt's windows do not ask to be told when another window covers them.
void WatchVisibility(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    if (!attributes) return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

}  // namespace

ScreenHold::ScreenHold(QWindow& window) : window_(window) {
    window_.installEventFilter(this);
    retry_.setInterval(kRetryIntervalMs);
    connect(&retry_, &QTimer::timeout, this, &ScreenHold::RetryOrGiveUp);
    backOnTopPause_.setSingleShot(true);
    backOnTopPause_.setInterval(kBackOnTopPauseMs);
    connect(&backOnTopPause_, &QTimer::timeout, this, [this] {
        if (std::exchange(obscuredDuringPause_, false)) ComeBackOnTop();
    });
    keepOnTop_.setInterval(kKeepOnTopIntervalMs);
    connect(&keepOnTop_, &QTimer::timeout, &window_, &QWindow::raise);
}

ScreenHold::~ScreenHold() { Release(); }

bool ScreenHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        // Grabs need a window on the screen: the first expose says it is there.
        if (event->type() == QEvent::Expose && window_.isExposed() && !begun_) Begin();
        if (event->type() == QEvent::Hide) Release();
    }
    return false;
}

bool ScreenHold::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    if (visibility->window == XWindow() && visibility->state != XCB_VISIBILITY_UNOBSCURED)
        Obscured();
    return false;
}

void ScreenHold::Begin() {
    connection_ = X11Connection();
    if (!connection_) return;
    begun_ = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
    WatchVisibility(connection_, XWindow());
    keepOnTop_.start();
    tryingSince_.start();
    TryToHold();
    if (!keyboardHeld_ || !pointerHeld_) retry_.start();
}

void ScreenHold::TryToHold() {
    if (!keyboardHeld_) keyboardHeld_ = GrabKeyboard(connection_, XWindow());
    if (!pointerHeld_) pointerHeld_ = GrabPointer(connection_, XWindow());
}

void ScreenHold::RetryOrGiveUp() {
    TryToHold();
    if (keyboardHeld_ && pointerHeld_) {
        retry_.stop();
    } else if (tryingSince_.elapsed() >= kRetryForMs) {
        retry_.stop();
        const char* what = keyboardHeld_ ? "pointer" : pointerHeld_ ? "keyboard" : "keyboard and the pointer";
        std::fprintf(stderr, "veltra: another program holds the %s; running without holding it\n", what);
        if (!keyboardHeld_) window_.requestActivate();
    }
}

void ScreenHold::Obscured() {
    if (backOnTopPause_.isActive()) {
        obscuredDuringPause_ = true;
        return;
    }
    ComeBackOnTop();
}

void ScreenHold::ComeBackOnTop() {
    if (!begun_) return;
    window_.raise();
    // Past the first second a grab that failed is tried once each time, and
    // the keyboard comes by the focus while it is not held.
    if (!retry_.isActive()) {
        TryToHold();
        if (!keyboardHeld_) window_.requestActivate();
    }
    backOnTopPause_.start();
}

void ScreenHold::Release() {
    if (!std::exchange(begun_, false)) return;
    retry_.stop();
    backOnTopPause_.stop();
    keepOnTop_.stop();
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (std::exchange(keyboardHeld_, false)) xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
    if (std::exchange(pointerHeld_, false)) xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

xcb_window_t ScreenHold::XWindow() const { return static_cast<xcb_window_t>(window_.winId()); }

}  // namespace veltra
