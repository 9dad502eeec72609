#pragma once

#include <xcb/xcb.h>

#include <memory>
#include <optional>

#include "main_form.h"
#include "saver_placement.h"
#include "saver_window_host.h"
#include "screen_hold.h"
#include "tick_count.h"
#include "x11_display.h"
#include "x11_event_loop.h"
#include "x11_frames.h"
#include "x11_raw_input.h"
#include "x11_window_watch.h"

namespace veltra {

// The saver on X11, on a connection of its own and without Qt, in one window
// that the placement says: its own over the whole X screen, above every other
// one with the keyboard and the pointer held and the pointer hidden; one that
// fills a host's window (XScreenSaver's, --window-id) and follows its size,
// the host owning input and the pointer, and ending with that window; or the
// desktop over the root window. The window is as large as the window it
// covers (the root window, which holds every monitor, or the host's), in
// device pixels, and follows it.
//
// The X server paints the window black; a frame is the pixels it erases and
// draws (X11Frames), and an expose draws the last frame again. The saver's
// own window hands TMainForm the raw keys, buttons and movements of the
// server's devices (X11RawInput), which come whatever another client holds
// and never for a pointer the server moves itself.
class X11Saver : private SaverWindowHost {
public:
    // Runs the saver on the X server that DISPLAY names until it ends; its
    // exit code. None where that server cannot be reached. What the form
    // throws passes on, once the connection is closed.
    static std::optional<int> Run(SaverPlacement placement, TickSource& ticks = SystemTicks());

    ~X11Saver() override;

private:
    X11Saver(std::unique_ptr<X11Display> display, SaverPlacement placement, TickSource& ticks);

    // Watches the window the saver covers and, in its own, listens to input;
    // false, after one line on standard error, when it cannot.
    bool Begin();
    void Handle(const xcb_generic_event_t& event);
    void FollowCovered();
    bool WindowGone() const;

    // SaverWindowHost. Maximize makes the window, shown once FormCreate is over.
    void Maximize() override;
    void ShowCursor(bool show) override;
    PixelSize ScreenSize() override { return size_; }
    void SetFrameHandler(FrameHandler frame) override { loop_.SetFrameHandler(std::move(frame)); }
    void DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) override;
    void Close() override { loop_.Quit(0); }

    std::unique_ptr<X11Display> display_;
    xcb_connection_t* connection_;
    SaverPlacement placement_;
    X11EventLoop loop_;
    // The window the saver covers: the root window, or the host's.
    std::unique_ptr<X11WindowWatch> covered_;
    std::unique_ptr<X11RawInput> rawInput_;
    xcb_window_t window_ = XCB_NONE;
    PixelSize size_;
    xcb_cursor_t hiddenCursor_ = XCB_NONE;
    int cursorCount_ = 0;  // hidden below 0, as ShowCursor counts
    std::unique_ptr<X11Frames> frames_;
    std::unique_ptr<ScreenHold> hold_;
    TMainForm form_;
};

}  // namespace veltra
