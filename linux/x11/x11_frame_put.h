#pragma once

#include <xcb/xcb.h>

#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

#include "pixel_layout.h"

class QImage;
class QWindow;

namespace veltra {

// Shows part of a window's pixels straight through the X connection that Qt
// opened: one PutImage request and a flush, with no reply and no event to wait
// for. Qt's own backing-store flush puts the same pixels through MIT-SHM and
// asks for the server's completion event, which wakes Qt's X reader thread and
// then the main thread on every frame; measured at Speed 10, that and Qt's
// flush around it cost more than drawing the frame. Qt keeps the window, its
// input and its paints.
class X11FramePut {
public:
    // For the X window of `window`, whose pixels are held in `layout`: when Qt
    // draws on X11, and the window's visual takes those pixels as they are,
    // byte for byte. Null otherwise, where Qt's own flush must show them.
    static std::unique_ptr<X11FramePut> For(const QWindow& window, const PixelLayout& layout);

    ~X11FramePut();
    X11FramePut(const X11FramePut&) = delete;
    X11FramePut& operator=(const X11FramePut&) = delete;

    // Shows `part` of `pixels` (device pixels, inside the image) at the same
    // place in the window.
    void Put(const QImage& pixels, const QRect& part);

private:
    X11FramePut(xcb_connection_t* connection, xcb_window_t window, uint8_t depth, int bytesPerPixel);

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    uint8_t depth_;
    int bytesPerPixel_;
    std::vector<uint8_t> rows_;  // the part's rows one after another, as PutImage takes them
};

}  // namespace veltra
