#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <optional>

#include "pixel_canvas.h"
#include "shm_buffers.h"
#include "wayland_connection.h"
#include "wayland_output.h"

struct wl_callback;
struct wl_surface;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct xdg_surface;
struct xdg_toplevel;
struct zwlr_layer_surface_v1;

namespace veltra {

// The saver's surface on one output: a layer-shell surface in the overlay
// layer, anchored to every edge and holding the keyboard, where the
// compositor offers the layer shell; else a toplevel set full screen on that
// output. Its buffers have the output's device pixels, placed over its
// logical size by the viewporter, so that at any scale a line stays one
// device pixel wide.
//
// Frames are written into two buffers in memory shared with the compositor
// that take turns (ShmBuffers). What frames touched is committed at once
// where the compositor has said, by its frame callback, that the last commit
// has been shown; else at that callback. So each output commits at its own
// pace, and one that shows nothing (hidden, turned off) holds back no other.
class OutputSurface {
public:
    class Listener {
    public:
        // The compositor took the surface away (its output gone).
        virtual void SurfaceClosed(OutputSurface& surface) = 0;
        // The user asked the compositor to close the window.
        virtual void CloseAsked() = 0;

    protected:
        ~Listener() = default;
    };

    OutputSurface(WaylandConnection& connection, WaylandOutput& output, Listener& listener);
    ~OutputSurface();
    OutputSurface(const OutputSurface&) = delete;
    OutputSurface& operator=(const OutputSurface&) = delete;

    WaylandOutput& Output() const { return output_; }
    wl_surface* Surface() const { return surface_; }
    // Whether frames are drawn on it: it has its buffers, black at first.
    bool Drawable() const { return buffers_ != nullptr; }
    // Where the output's first device pixel lies on the desktop.
    QPoint Origin() const { return origin_; }
    void SetOrigin(QPoint origin) { origin_ = origin; }
    // A point of the surface, in the compositor's surface coordinates, in the
    // buffer's device pixels.
    QPoint DevicePoint(double x, double y) const;

    // The pixels of the next frame, holding every pixel of the last one.
    PixelBuffer BeginFrame();
    // Ends the frame begun last, which touched `touched` (device pixels), and
    // commits what frames touched if the compositor has shown the last commit.
    void EndFrame(const QRect& touched);
    // Every pixel black again, committed as the next frame would be.
    void Blacken();

private:
    struct Events;
    // The compositor asked for the surface at `logical` size (empty: the
    // output's), which the next commit acknowledges.
    void Configured(QSize logical);
    // New buffers where the scale or the size asks for other device pixels,
    // committed; whether there were.
    bool Rescaled();
    // Fresh buffers of the device size for the logical size, all black.
    void MakeBuffers();
    void CommitIfShown();
    void Commit();
    void FrameShown();
    double Scale() const;

    WaylandConnection& connection_;
    WaylandOutput& output_;
    Listener& listener_;
    wl_surface* surface_;
    wp_viewport* viewport_ = nullptr;
    wp_fractional_scale_v1* fractional_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    wl_callback* frameShown_ = nullptr;  // asked for at the last commit, not yet come
    std::unique_ptr<ShmBuffers> buffers_;
    QPoint origin_;
    QSize logical_;                          // the size the compositor gave the surface
    QSize toplevelSize_;                     // the toplevel's size in its configure, acked with the surface's
    std::optional<uint32_t> preferredScale_; // from the fractional-scale protocol, in 120ths
    std::optional<int> frame_;               // the buffer of the frame begun
    QRect unshown_;                          // what frames touched since the last commit
};

}  // namespace veltra
