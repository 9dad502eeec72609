#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "saver_input.h"

namespace veltra {

// The user's own input as the X server's devices report it: XInput 2 raw
// events on the root window, which the server delivers to whoever asks,
// whatever window has the focus and whichever client holds a grab, and never
// for a pointer that it moves by itself (as when the screen shrinks under it).
// Keys are presses alone, buttons go through the pointer's button mapping, and
// a movement is the pointer's travel, summed over the raw events, in the
// device's own units.
class X11RawInput {
public:
    struct Handlers {
        std::function<void()> keyDown;
        std::function<void(MouseButton)> buttonDown;
        std::function<void(MouseButton)> buttonUp;
        std::function<void(PointerPosition)> pointerAt;
    };

    // Listening on `root` from now on; null without XInput 2 on the server.
    static std::unique_ptr<X11RawInput> Listen(xcb_connection_t* connection, xcb_window_t root, Handlers handlers);
    ~X11RawInput();
    X11RawInput(const X11RawInput&) = delete;
    X11RawInput& operator=(const X11RawInput&) = delete;

    // Every event of the connection; the raw input takes its own.
    void Handle(const xcb_generic_event_t& event);

private:
    X11RawInput(xcb_connection_t* connection, uint8_t opcode, uint32_t root, Handlers handlers);

    MouseButton ButtonOf(uint32_t detail) const;

    xcb_connection_t* connection_;
    uint8_t opcode_;  // XInput's major opcode, which its events carry
    uint32_t root_;
    Handlers handlers_;
    std::vector<uint8_t> buttonMap_;  // the logical button of each physical one, from 1 on
    // The pointer's travel so far, in 1/65536 of the device's units.
    int64_t travelX_ = 0, travelY_ = 0;
};

}  // namespace veltra
