/*
 * Turns the pointer and keyboard events of a Wayland seat into calls on the listener. The
 * constructor only registers for the seat's events; once these are dispatched, the capabilities
 * the seat reports decide which devices are held, and their events arrive at the static functions
 * of Events. The surface entered last is kept in under_, shared by the pointer's handlers, until
 * the pointer leaves or is lost. The destructor lets go of the devices first, then of the seat.
 */
#include "seat_input.h"

#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

namespace veltra {

namespace {

// Works for the library's protocol objects alike: each is a wl_proxy behind an opaque type, so the
// cast through void* is enough.
uint32_t VersionOf(void* proxy) { return wl_proxy_get_version(static_cast<wl_proxy*>(proxy)); }

}  // namespace

// Buttons beyond the three, such as BTN_SIDE, still count as a press, as Other.
MouseButton MouseButtonOfCode(uint32_t code) {
    switch (code) {
        case BTN_LEFT: return MouseButton::Left;
        case BTN_RIGHT: return MouseButton::Right;
        case BTN_MIDDLE: return MouseButton::Middle;
        default: return MouseButton::Other;
    }
}

// Nested so that its functions reach SeatInput's private members. `data` is the SeatInput given
// when the listener was added.
struct SeatInput::Events {
    static void Capabilities(void* data, wl_seat*, uint32_t capabilities) {
        static_cast<SeatInput*>(data)->Capabilities(capabilities);
    }
    static void Name(void*, wl_seat*, const char*) {}

    static void PointerEnter(void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                             wl_fixed_t y) {
        auto& input = *static_cast<SeatInput*>(data);
        input.under_ = surface;
        // Needed at each enter, as the protocol leaves the cursor undefined then and takes a
        // change only with that enter's serial.
        wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);  // no cursor: the pointer hidden
        // Coordinates come in 1/256ths of a unit: 384 becomes 1.5.
        input.listener_.PointerAt(surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
    }
    static void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
        static_cast<SeatInput*>(data)->under_ = nullptr;
    }
    static void PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
        auto& input = *static_cast<SeatInput*>(data);
        // A motion event names no surface, so the one remembered from the enter is passed on.
        if (input.under_) input.listener_.PointerAt(input.under_, wl_fixed_to_double(x), wl_fixed_to_double(y));
    }
    static void PointerButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
        auto& input = *static_cast<SeatInput*>(data);
        if (state == WL_POINTER_BUTTON_STATE_PRESSED)
            input.listener_.ButtonDown(MouseButtonOfCode(button));
        else
            input.listener_.ButtonUp(MouseButtonOfCode(button), input.under_ != nullptr);
    }
    static void PointerAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
    static void PointerFrame(void*, wl_pointer*) {}
    static void PointerAxisSource(void*, wl_pointer*, uint32_t) {}
    static void PointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
    static void PointerAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
    static void PointerAxisValue120(void*, wl_pointer*, uint32_t, int32_t) {}

    // The descriptor belongs to the receiver even when the keymap goes unread; left open, one
    // would leak with each keymap.
    static void Keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
    static void KeyboardEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
    static void KeyboardLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
    static void Key(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t state) {
        if (state == WL_KEYBOARD_KEY_STATE_PRESSED) static_cast<SeatInput*>(data)->listener_.KeyDown();
    }
    static void Modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void RepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
};

SeatInput::SeatInput(wl_seat* seat, Listener& listener) : seat_(seat), listener_(listener) {
    // Static because the library keeps the pointer to the table and does not copy it. The entries
    // stand in the protocol's event order.
    static const wl_seat_listener seatListener{Events::Capabilities, Events::Name};
    wl_seat_add_listener(seat_, &seatListener, this);
}

SeatInput::~SeatInput() {
    // No capabilities at all: both devices go by the same path as when the seat loses them.
    Capabilities(0);
    // The release request came with version 5; below it only the client's side can be freed.
    if (VersionOf(seat_) >= 5)
        wl_seat_release(seat_);
    else
        wl_seat_destroy(seat_);
}

// The event carries the whole set, not a change, so it is compared with what is held. After 3
// (pointer and keyboard), a 2 drops the pointer and leaves the keyboard as it is; a repeated 3
// changes nothing.
void SeatInput::Capabilities(uint32_t capabilities) {
    // Pointer and keyboard take on the seat's version, and their release requests came with
    // version 3.
    const bool release = VersionOf(seat_) >= 3;
    if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !pointer_) {
        pointer_ = wl_seat_get_pointer(seat_);
        static const wl_pointer_listener pointerListener{
            Events::PointerEnter,      Events::PointerLeave,    Events::PointerMotion,
            Events::PointerButton,     Events::PointerAxis,     Events::PointerFrame,
            Events::PointerAxisSource, Events::PointerAxisStop, Events::PointerAxisDiscrete,
            Events::PointerAxisValue120};
        wl_pointer_add_listener(pointer_, &pointerListener, this);
    } else if (!(capabilities & WL_SEAT_CAPABILITY_POINTER) && pointer_) {
        release ? wl_pointer_release(pointer_) : wl_pointer_destroy(pointer_);
        pointer_ = nullptr;
        // No leave event can come from a pointer that is gone, so the surface is forgotten here.
        under_ = nullptr;
    }
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !keyboard_) {
        keyboard_ = wl_seat_get_keyboard(seat_);
        static const wl_keyboard_listener keyboardListener{Events::Keymap, Events::KeyboardEnter,
                                                           Events::KeyboardLeave, Events::Key,
                                                           Events::Modifiers, Events::RepeatInfo};
        wl_keyboard_add_listener(keyboard_, &keyboardListener, this);
    } else if (!(capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && keyboard_) {
        release ? wl_keyboard_release(keyboard_) : wl_keyboard_destroy(keyboard_);
        keyboard_ = nullptr;
    }
}

}  // namespace veltra
