// Another program on the saver's X server ($DISPLAY), doing what the saver must
// stand up to, until it is killed:
//
//   other_x_client grab    holds the keyboard and the pointer, as a menu or a
//                          locker does; prints "held" once it holds both
//   other_x_client popup   shows a white window of its own over everything at
//                          100,100, 300 x 150, as a notification does, which no
//                          window manager stacks; prints "shown"
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

bool Grab(xcb_connection_t* connection, xcb_window_t root) {
    auto* keyboard = xcb_grab_keyboard_reply(
        connection,
        xcb_grab_keyboard(connection, false, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    auto* pointer = xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, false, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const bool held = keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS && pointer &&
                      pointer->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(keyboard);
    std::free(pointer);
    return held;
}

void ShowPopup(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const xcb_window_t popup = xcb_generate_id(connection);
    const uint32_t values[] = {screen.white_pixel, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, popup, screen.root, 100, 100, 300, 150, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, popup);
    // Answered only once the server has mapped it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc == 2 ? argv[1] : "";
    if (std::strcmp(mode, "grab") != 0 && std::strcmp(mode, "popup") != 0) {
        std::fprintf(stderr, "usage: other_x_client grab|popup\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "other_x_client: no X server\n");
        return 1;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (std::strcmp(mode, "grab") == 0) {
        if (!Grab(connection, screen.root)) {
            std::fprintf(stderr, "other_x_client: the keyboard or the pointer is held already\n");
            return 1;
        }
        std::puts("held");
    } else {
        ShowPopup(connection, screen);
        std::puts("shown");
    }
    std::fflush(stdout);
    for (;;) pause();
}
