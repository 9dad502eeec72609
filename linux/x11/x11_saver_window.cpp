#include "x11_saver_window.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace veltra {

namespace {

constexpr std::string_view kWindowName = "MainForm";
// The instance's name and the class's, each ended by a nul.
constexpr std::string_view kWindowClass{"veltra\0veltra\0", 14};

void SetText(const X11Display& display, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
             std::string_view text) {
    xcb_change_property(display.Connection(), XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        static_cast<uint32_t>(text.size()), text.data());
}

void SetAtoms(const X11Display& display, xcb_window_t window, const char* property,
              const std::vector<const char*>& names) {
    std::vector<xcb_atom_t> atoms;
    for (const char* name : names) atoms.push_back(display.Atom(name));
    xcb_change_property(display.Connection(), XCB_PROP_MODE_REPLACE, window, display.Atom(property), XCB_ATOM_ATOM,
                        32, static_cast<uint32_t>(atoms.size()), atoms.data());
}

// Tells the window manager that the window is the desktop (EWMH): a window of
// the desktop type, kept below every other window and left out of taskbars,
// pagers and the list of windows to switch to, which never takes the focus
// (ICCCM's input hint, false).
void MarkAsDesktop(const X11Display& display, xcb_window_t window) {
    SetAtoms(display, window, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DESKTOP"});
    SetAtoms(display, window, "_NET_WM_STATE",
             {"_NET_WM_STATE_BELOW", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    constexpr uint32_t kInputHint = 1;
    const std::array<uint32_t, 9> hints = {kInputHint, 0};
    xcb_change_property(display.Connection(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                        32, hints.size(), hints.data());
}

}  // namespace

xcb_window_t MakeSaverWindow(const X11Display& display, SaverPlacement::Kind kind, xcb_window_t parent,
                             PixelSize size) {
    xcb_connection_t* connection = display.Connection();
    const xcb_window_t window = xcb_generate_id(connection);
    const bool own = kind == SaverPlacement::Kind::OwnWindow;
    // In the order of their bits: background, override-redirect, events. Of
    // input the window hears nothing: the saver's own takes it raw from the
    // root window, and in the others it goes on to the host or the desktop.
    const std::array<uint32_t, 3> values = {display.Screen().black_pixel, own ? 1u : 0u, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, parent, 0, 0,
                      static_cast<uint16_t>(size.width), static_cast<uint16_t>(size.height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values.data());
    SetText(display, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, kWindowName);
    SetText(display, window, display.Atom("_NET_WM_NAME"), display.Atom("UTF8_STRING"), kWindowName);
    SetText(display, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, kWindowClass);
    if (kind == SaverPlacement::Kind::RootWindow) MarkAsDesktop(display, window);
    return window;
}

xcb_cursor_t MakeHiddenCursor(const X11Display& display) {
    xcb_connection_t* connection = display.Connection();
    const xcb_pixmap_t pixels = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 1, pixels, display.Root(), 1, 1);
    // The one pixel cleared, so that its mask shows nothing of it.
    const xcb_gcontext_t clear = xcb_generate_id(connection);
    const uint32_t zero = 0;
    xcb_create_gc(connection, clear, pixels, XCB_GC_FOREGROUND, &zero);
    const xcb_rectangle_t whole{0, 0, 1, 1};
    xcb_poly_fill_rectangle(connection, pixels, clear, 1, &whole);
    const xcb_cursor_t cursor = xcb_generate_id(connection);
    xcb_create_cursor(connection, cursor, pixels, pixels, 0, 0, 0, 0, 0, 0, 0, 0);
    xcb_free_gc(connection, clear);
    xcb_free_pixmap(connection, pixels);
    return cursor;
}

}  // namespace veltra
