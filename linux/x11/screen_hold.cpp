#include "screen_hold.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <utility>

#include "x11_reply.h"

namespace veltra {

namespace {

constexpr uint32_t kRetryIntervalMs = 50;
constexpr uint32_t kRetryForMs = 1000;
constexpr uint32_t kBackOnTopPauseMs = 100;

bool GrabKeyboard(xcb_connection_t* connection, xcb_window_t window) {
    const X11Reply<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(
        connection,
        xcb_grab_keyboard(connection, false, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

bool GrabPointer(xcb_connection_t* connection, xcb_window_t window) {
    constexpr uint16_t kEvents = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_POINTER_MOTION;
    const X11Reply<xcb_grab_pointer_reply_t> reply(xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, false, window, kEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

// The window that an event of a window's children was reported on, and the
// child it tells of; nothing for any other event. Each of these events holds
// the two as its first fields, as a map notification does.
struct ChildEvent {
    xcb_window_t reportedOn, child;
};
std::optional<ChildEvent> ChildEventOf(const xcb_generic_event_t& event) {
    static_assert(offsetof(xcb_configure_notify_event_t, event) == offsetof(xcb_map_notify_event_t, event) &&
                  offsetof(xcb_configure_notify_event_t, window) == offsetof(xcb_map_notify_event_t, window) &&
                  offsetof(xcb_create_notify_event_t, parent) == offsetof(xcb_map_notify_event_t, event) &&
                  offsetof(xcb_create_notify_event_t, window) == offsetof(xcb_map_notify_event_t, window));
    switch (event.response_type & 0x7F) {
        case XCB_CREATE_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_REPARENT_NOTIFY:
        case XCB_CONFIGURE_NOTIFY:
        case XCB_GRAVITY_NOTIFY:
        case XCB_CIRCULATE_NOTIFY: {
            const auto& notify = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            return ChildEvent{notify.event, notify.window};
        }
        default:
            return std::nullopt;
    }
}

// Whether an event of a window's children may have put one above the others:
// mapped, restacked, moved or resized, or brought in from elsewhere.
bool MayCover(const xcb_generic_event_t& event) {
    const uint8_t type = event.response_type & 0x7F;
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

ScreenHold::ScreenHold(const X11Display& display, X11EventLoop& loop, xcb_window_t window)
    : display_(display),
      connection_(display.Connection()),
      window_(window),
      retry_(loop, [this] { RetryOrGiveUp(); }),
      backOnTopPause_(loop, [this] {
          if (std::exchange(changedDuringPause_, false)) ComeBackOnTop();
      }) {
    WatchSiblings();
    // A window made after this one may lie above it already.
    Raise();
    TryToHold();
    if (!keyboardHeld_ || !pointerHeld_) retry_.Start(kRetryIntervalMs);
}

ScreenHold::~ScreenHold() {
    if (hearsSiblings_) {
        // Only what the hold added is taken off again.
        if (const std::optional<uint32_t> mask = EventMaskOf(connection_, display_.Root())) {
            const uint32_t withoutChildren = *mask & ~uint32_t{XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
            xcb_change_window_attributes(connection_, display_.Root(), XCB_CW_EVENT_MASK, &withoutChildren);
        }
    }
    if (keyboardHeld_) xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
    if (pointerHeld_) xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void ScreenHold::Handle(const xcb_generic_event_t& event) {
    const std::optional<ChildEvent> child = ChildEventOf(event);
    if (!child || child->reportedOn != display_.Root() || child->child == window_) return;
    if (MayCover(event)) SiblingChanged();
}

void ScreenHold::WatchSiblings() {
    const std::optional<uint32_t> mask = EventMaskOf(connection_, display_.Root());
    if (!mask || (*mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY)) return;
    const uint32_t withChildren = *mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, display_.Root(), XCB_CW_EVENT_MASK, &withChildren);
    hearsSiblings_ = true;
}

void ScreenHold::TryToHold() {
    if (!keyboardHeld_) keyboardHeld_ = GrabKeyboard(connection_, window_);
    if (!pointerHeld_) pointerHeld_ = GrabPointer(connection_, window_);
}

void ScreenHold::RetryOrGiveUp() {
    TryToHold();
    triedFor_ += kRetryIntervalMs;
    if (keyboardHeld_ && pointerHeld_) return;
    if (triedFor_ < kRetryForMs) return retry_.Start(kRetryIntervalMs);
    const char* what = keyboardHeld_ ? "pointer" : pointerHeld_ ? "keyboard" : "keyboard and the pointer";
    std::fprintf(stderr, "veltra: another program holds the %s; running without holding it\n", what);
    if (!keyboardHeld_) TakeFocus();
}

void ScreenHold::SiblingChanged() {
    if (backOnTopPause_.Active()) {
        changedDuringPause_ = true;
        return;
    }
    ComeBackOnTop();
}

void ScreenHold::ComeBackOnTop() {
    Raise();
    // Past the first second a grab that failed is tried once each time, and
    // the keyboard comes by the focus while it is not held.
    if (!retry_.Active()) {
        TryToHold();
        if (!keyboardHeld_) TakeFocus();
    }
    backOnTopPause_.Start(kBackOnTopPauseMs);
}

void ScreenHold::Raise() {
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

void ScreenHold::TakeFocus() {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
}

}  // namespace veltra
