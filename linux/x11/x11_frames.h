#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "drawing_surface.h"
#include "pixel_layout.h"
#include "pixel_trail.h"

namespace veltra {

// Draws frames straight on an X window: the canvas writes no memory but
// lists the pixels it draws, and exactly those go to the server, in the pens
// they were drawn with, pen after pen, with no reply and no event to wait for:
// as segments the lines that the server, judged when the window is first
// drawn on, draws itself on the same pixels (whole, or in pieces without
// ties), and as points the others. The X server holds the window's pixels, as
// it does for a program that draws with its lines: a frame of the solid draws
// some 2,700 pixels, where the rectangle around them holds ten times as many.
// The window's background is black, which the server paints on map and on
// every expose, and nothing else of it lies in this program's memory.
class X11Frames {
public:
    // For `window`, when its colours are channels of its pixels; null where
    // they come from a palette.
    static std::unique_ptr<X11Frames> For(xcb_connection_t* connection, xcb_window_t window);

    ~X11Frames();
    X11Frames(const X11Frames&) = delete;
    X11Frames& operator=(const X11Frames&) = delete;

    // Draws a frame by `draw` on the window, `width` × `height` device pixels
    // of which drawing can reach `reach`. Its requests go out with the
    // connection's next flush, the loop's before it waits.
    void DrawFrame(int width, int height, ClipRect reach, const std::function<void(DrawingSurface&)>& draw);
    // Draws the last frame again, on a part of the window the server has just
    // painted black (an expose): its erasing pixels leave black what is black.
    void Redraw();

private:
    X11Frames(xcb_connection_t* connection, xcb_window_t window, const PixelLayout& layout);

    // Shows every pixel and segment of the trail at its place in the window, in its pen.
    void PutTrail();
    // The graphics context that draws in `pixel`, made the first time it is
    // asked for: a frame's pens then cost no request of their own.
    xcb_gcontext_t ContextFor(uint32_t pixel);

    struct PenContext {
        uint32_t pixel;
        xcb_gcontext_t context;
    };

    xcb_connection_t* connection_;
    xcb_window_t window_;
    PixelLayout layout_;
    std::vector<PenContext> pens_;  // one for each pixel drawn in, of the few a saver has
    std::size_t bytesPerRequest_;
    PixelTrail trail_;
};

}  // namespace veltra
