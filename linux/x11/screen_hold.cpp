#include "screen_hold.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "x11_connection.h"

namespace veltra {

namespace {

constexpr int kRetryIntervalMs = 50;
constexpr int kRetryForMs = 1000;
constexpr int kBackOnTopPauseMs = 100;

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

// The window that an event of a window's children was reported on, and the
// child it tells of; nothing for any other event. Each of these events holds
// the two as its first fields, as a map notification does.
struct ChildEvent {
    xcb_window_t reportedOn, child;
};
std::optional<ChildEvent> ChildEventOf(const xcb_generic_event_t* event) {
    static_assert(offsetof(xcb_configure_notify_event_t, event) == offsetof(xcb_map_notify_event_t, event) &&
                  offsetof(xcb_configure_notify_event_t, window) == offsetof(xcb_map_notify_event_t, window) &&
                  offsetof(xcb_create_notify_event_t, parent) == offsetof(xcb_map_notify_event_t, event) &&
                  offsetof(xcb_create_notify_event_t, window) == offsetof(xcb_map_notify_event_t, window));
    switch (event->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_REPARENT_NOTIFY:
        case XCB_CONFIGURE_NOTIFY:
        case XCB_GRAVITY_NOTIFY:
        case XCB_CIRCULATE_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            return ChildEvent{notify->event, notify->window};
        }
        default:
            return std::nullopt;
    }
}

// Whether an event of a window's children may have put one above the others:
// mapped, restacked, moved or resized, or brought in from elsewhere.
bool MayCover(const xcb_generic_event_t* event) {
    const uint8_t type = event->response_type & 0x7F;
    return type == XCB_MAP_NOTIFY || type == XCB_CONFIGURE_NOTIFY || type == XCB_CIRCULATE_NOTIFY ||
           type == XCB_REPARENT_NOTIFY;
}

// What this client asks to hear of `window`; nothing when the window is gone.
std::optional<uint32_t> EventMaskOf(xcb_connection_t* connection, xcb_window_t window) {
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes) return std::nullopt;
    return attributes->your_event_mask;
}

}  // namespace

ScreenHold::ScreenHold(QWindow& window) : window_(window) {
    window_.installEventFilter(this);
    retry_.setInterval(kRetryIntervalMs);
    connect(&retry_, &QTimer::timeout, this, &ScreenHold::RetryOrGiveUp);
    backOnTopPause_.setSingleShot(true);
    backOnTopPause_.setInterval(kBackOnTopPauseMs);
    connect(&backOnTopPause_, &QTimer::timeout, this, [this] {
        if (std::exchange(changedDuringPause_, false)) ComeBackOnTop();
    });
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
    const std::optional<ChildEvent> child = ChildEventOf(event);
    if (!child || child->reportedOn != root_ || child->child == root_) return false;
    if (child->child != XWindow() && MayCover(event)) SiblingChanged();
    // Heard only because the hold asked, the event is no one else's; Qt would
    // take a change of the root window's children for one of its screens.
    return hearsSiblings_;
}

void ScreenHold::Begin() {
    connection_ = X11Connection();
    if (!connection_) return;
    begun_ = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
    WatchSiblings();
    // A window made after this one may lie above it already.
    window_.raise();
    tryingSince_.start();
    TryToHold();
    if (!keyboardHeld_ || !pointerHeld_) retry_.start();
}

void ScreenHold::WatchSiblings() {
    const X11Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, XWindow()), nullptr));
    if (!geometry) return;
    root_ = geometry->root;
    const std::optional<uint32_t> mask = EventMaskOf(connection_, root_);
    // Where this program hears of them already, the hold listens in and leaves them be.
    if (!mask || (*mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY)) return;
    const uint32_t withChildren = *mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &withChildren);
    xcb_flush(connection_);
    hearsSiblings_ = true;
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

void ScreenHold::SiblingChanged() {
    if (backOnTopPause_.isActive()) {
        changedDuringPause_ = true;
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
    changedDuringPause_ = false;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (std::exchange(hearsSiblings_, false)) {
        // Only what the hold added is taken off again.
        if (const std::optional<uint32_t> mask = EventMaskOf(connection_, root_)) {
            const uint32_t withoutChildren = *mask & ~uint32_t{XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
            xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &withoutChildren);
        }
    }
    if (std::exchange(keyboardHeld_, false)) xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
    if (std::exchange(pointerHeld_, false)) xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

xcb_window_t ScreenHold::XWindow() const { return static_cast<xcb_window_t>(window_.winId()); }

}  // namespace veltra
