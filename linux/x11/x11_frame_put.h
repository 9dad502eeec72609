#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

#include "pixel_layout.h"
#include "pixel_trail.h"

class QWindow;

namespace veltra {

// Shows a frame's pixels straight through the X connection that Qt opened:
// exactly the pixels the frame wrote, as points in the pens they were written
// with, pen after pen, and a flush, with no reply and no event to wait for. A
// frame of the solid writes some 2,700 pixels, where the rectangle around
// them holds ten times as many; and Qt's own backing-store flush of that
// rectangle goes through MIT-SHM, after which the next paint over it waits
// for the server with a round trip, whose reply wakes Qt's X reader thread and
// then the main thread on every frame. Qt keeps the window, its input and its
// paints, which its flush shows.
class X11FramePut {
public:
    // For the X window of `window`, whose pixels are held in `layout`: when Qt
    // draws on X11, and the window's visual takes those pixels as they are.
    // Null otherwise, where Qt's own flush must show them.
    static std::unique_ptr<X11FramePut> For(const QWindow& window, const PixelLayout& layout);

    ~X11FramePut();
    X11FramePut(const X11FramePut&) = delete;
    X11FramePut& operator=(const X11FramePut&) = delete;

    // The trail for the next frame's canvas to write (PixelCanvas::Trace), empty.
    PixelTrail& StartTrail();
    // Shows every pixel of that trail at its place in the window, in its pen.
    void PutTrail();

private:
    X11FramePut(xcb_connection_t* connection, xcb_window_t window);

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    uint32_t foreground_ = 0;  // the pixel that the GC's points are drawn in
    std::size_t pointsPerRequest_;
    PixelTrail trail_;
};

}  // namespace veltra
