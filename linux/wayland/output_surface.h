#pragma once

#include <QRect>
#include <QSize>
#include <memory>
#include <optional>

#include "pixel_canvas.h"
#include "shm_buffers.h"
#include "surface_globals.h"

struct wl_subsurface;
struct wl_surface;

namespace veltra {

// What one output shows of the desktop, on a surface of the saver's own over
// the whole of its output window's: a subsurface of the window's surface,
// desynchronized, so that each frame shows as soon as it is committed, without
// Qt's backing store, which copies its whole buffer into the next before each
// paint while the compositor holds the last one. Its input region is empty:
// every key, button and movement still goes to the window below, and from it
// to the saver's input rules.
//
// A frame is written into one of the surface's own buffers (ShmBuffers), and
// what it touched is damaged and committed when the frame is to be shown;
// frames not shown go into the same buffer and are committed with the next
// one that is.
class OutputSurface {
public:
    // Over `window`, a surface that Qt shows, of `size` device pixels at
    // `scale` device pixels a window pixel; black until the first frame. It
    // shows once the window's surface is next committed. None when the
    // buffers cannot be had.
    static std::unique_ptr<OutputSurface> Over(SurfaceGlobals& globals, wl_surface& window, QSize size, int scale);
    ~OutputSurface();
    OutputSurface(const OutputSurface&) = delete;
    OutputSurface& operator=(const OutputSurface&) = delete;

    QSize Size() const { return buffers_.Size(); }

    // The pixels that the next frame is written into, holding what the surface
    // shows; a buffer of no pixels, written by no canvas, where the compositor
    // holds every buffer and the connection is lost.
    PixelBuffer BeginFrame();
    // Ends the frame begun last, which touched `touched` (device pixels),
    // and shows it with the frames before it that are not yet shown, or not.
    void EndFrame(const QRect& touched, bool show);
    // A frame that turns `rect` black, committed at once.
    void FillBlack(const QRect& rect);

private:
    OutputSurface(SurfaceGlobals& globals, wl_surface& window, QSize size, int scale);
    // Attaches the latest buffer and commits what is not yet shown.
    void Commit();

    SurfaceGlobals& globals_;
    ShmBuffers buffers_;
    wl_surface* surface_;
    wl_subsurface* subsurface_;
    std::optional<int> frame_;  // the buffer of the frame begun
    QRect unshown_;             // around what frames wrote since the last commit
};

}  // namespace veltra
