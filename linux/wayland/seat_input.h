#pragma once

#include <cstdint>

#include "saver_input.h"

struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;

namespace veltra {

// The seat's keyboard and pointer, for as long as the seat has them, passed
// on as the saver's raw input. The pointer is hidden over each of the saver's
// surfaces as it enters one. A key already down when the keyboard enters
// (wl_keyboard.enter's array) is no press: only keys going down while the
// saver holds the keyboard are; a saver started by a key is not ended by
// that key's release.
class SeatInput {
public:
    class Listener {
    public:
        virtual void KeyDown() = 0;
        virtual void ButtonDown(MouseButton button) = 0;
        // `overSurface`: released over one of the saver's surfaces.
        virtual void ButtonUp(MouseButton button, bool overSurface) = 0;
        // The pointer at (x, y) of `surface`, in the compositor's surface coordinates.
        virtual void PointerAt(wl_surface* surface, double x, double y) = 0;

    protected:
        ~Listener() = default;
    };

    SeatInput(wl_seat* seat, Listener& listener);
    ~SeatInput();
    SeatInput(const SeatInput&) = delete;
    SeatInput& operator=(const SeatInput&) = delete;

private:
    struct Events;
    void Capabilities(uint32_t capabilities);

    wl_seat* seat_;
    Listener& listener_;
    wl_pointer* pointer_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_surface* under_ = nullptr;  // the surface the pointer is over, if it is over one
};

// Linux's code of a mouse button (BTN_LEFT...) as the saver's input rules know it.
MouseButton MouseButtonOfCode(uint32_t code);

}  // namespace veltra
