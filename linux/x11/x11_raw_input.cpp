/*
 * Turns the X server's raw device events into calls of the caller's handlers. Listen checks the
 * extension and its version, selects the events on the root window and only then builds the
 * object; from there on the owner passes every event of the connection to Handle, which picks out
 * its own. Buttons go through the mapping read at construction, and movements add up in the two
 * travel sums. The connection must outlive the object, whose destructor still sends a request on
 * it.
 */
#include "x11_raw_input.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <bit>

#include "x11_reply.h"

namespace veltra {

std::unique_ptr<X11RawInput> X11RawInput::Listen(xcb_connection_t* connection, xcb_window_t root,
                                                 Handlers handlers) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    if (!extension || !extension->present) return nullptr;
    // Raw events on the root window came with XInput 2.0, and are delivered
    // whatever the grabs to a client that says it knows 2.1 or later; the
    // version must be asked before they are.
    const X11Reply<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    // 2.0 is turned down though it has raw events, since it holds them back during grabs; 2.1 and
    // later pass.
    if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 1))
        return nullptr;

    // The request expects the mask's words right behind the head, whose second field says that
    // there is one.
    struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS |
               XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE | XCB_INPUT_XI_EVENT_MASK_RAW_MOTION};
    // The checked form waits for the server's answer, so a refusal ends here as null and does not
    // turn up later among the events.
    const X11Reply<xcb_generic_error_t> refused(
        xcb_request_check(connection, xcb_input_xi_select_events_checked(connection, root, 1, &mask.head)));
    if (refused) return nullptr;
    return std::unique_ptr<X11RawInput>(new X11RawInput(connection, extension->major_opcode, root, std::move(handlers)));
}

X11RawInput::X11RawInput(xcb_connection_t* connection, uint8_t opcode, uint32_t root, Handlers handlers)
    : connection_(connection), opcode_(opcode), root_(root), handlers_(std::move(handlers)) {
    const X11Reply<xcb_get_pointer_mapping_reply_t> mapping(
        xcb_get_pointer_mapping_reply(connection_, xcb_get_pointer_mapping(connection_), nullptr));
    // Without a reply the map stays empty, and ButtonOf then takes the device's numbers as they
    // are.
    if (mapping) {
        const uint8_t* map = xcb_get_pointer_mapping_map(mapping.get());
        buttonMap_.assign(map, map + xcb_get_pointer_mapping_map_length(mapping.get()));
    }
}

X11RawInput::~X11RawInput() {
    struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } none{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, 0};
    // An empty mask ends the selection. The flush sends it now, as no later request may come to
    // carry it along.
    xcb_input_xi_select_events(connection_, root_, 1, &none.head);
    xcb_flush(connection_);
}

// Buttons count from 1, the map from 0: with a left-handed map of 3, 2, 1, button 1 reads entry 0
// and becomes Right. A number outside the map is kept.
MouseButton X11RawInput::ButtonOf(uint32_t detail) const {
    // Raw events tell the device's button; the mapping makes it the one the user means.
    const uint32_t logical = detail >= 1 && detail <= buttonMap_.size() ? buttonMap_[detail - 1] : detail;
    switch (logical) {
        case 1: return MouseButton::Left;
        case 2: return MouseButton::Middle;
        case 3: return MouseButton::Right;
        default: return MouseButton::Other;
    }
}

void X11RawInput::Handle(const xcb_generic_event_t& event) {
    const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(&event);
    // The top bit only marks events sent by a client. Other extensions use generic events too,
    // hence the opcode.
    if ((generic->response_type & 0x7F) != XCB_GE_GENERIC || generic->extension != opcode_) return;
    // Every raw event has the layout of a raw button press.
    const auto* raw = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(&event);
    switch (generic->event_type) {
        case XCB_INPUT_RAW_KEY_PRESS:
            if (handlers_.keyDown) handlers_.keyDown();
            return;
        case XCB_INPUT_RAW_BUTTON_PRESS:
            if (handlers_.buttonDown) handlers_.buttonDown(ButtonOf(raw->detail));
            return;
        case XCB_INPUT_RAW_BUTTON_RELEASE:
            if (handlers_.buttonUp) handlers_.buttonUp(ButtonOf(raw->detail));
            return;
        case XCB_INPUT_RAW_MOTION: {
            // The values of the axes the mask names, in order: x is axis 0, y axis 1.
            const uint32_t* axes = xcb_input_raw_button_press_valuator_mask(raw);
            const xcb_input_fp3232_t* value = xcb_input_raw_button_press_axisvalues_raw(raw);
            const int words = xcb_input_raw_button_press_valuator_mask_length(raw);
            for (int axis = 0; axis < 2 && words > 0; ++axis) {
                if (!(axes[0] & (1u << axis))) continue;
                // Brings 32.32 fixed point to 16.16: 1.5 becomes 65536 + 32768 = 98304. Keeping
                // the fraction lets two steps of a half add up to a whole unit.
                const int64_t step = int64_t{value->integral} * 65536 + (value->frac >> 16);
                (axis == 0 ? travelX_ : travelY_) += step;
                // Values are packed, so this moves on only past an axis that is present: in a
                // purely vertical movement the first value is y.
                ++value;
            }
            if (handlers_.pointerAt)
                handlers_.pointerAt({static_cast<int>(travelX_ >> 16), static_cast<int>(travelY_ >> 16)});
            return;
        }
        default:
            return;
    }
}

}  // namespace veltra
