// Prints how long the X server has had no input, in milliseconds: what a test
// waits on to know that an idle time has passed with no saver started.
#include <xcb/screensaver.h>

#include <cstdio>
#include <cstdlib>

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    auto* info = xcb_screensaver_query_info_reply(connection, xcb_screensaver_query_info(connection, screen->root),
                                                  nullptr);
    if (info == nullptr) return 1;
    std::printf("%u\n", info->ms_since_user_input);
    std::free(info);
    xcb_disconnect(connection);
    return 0;
}
