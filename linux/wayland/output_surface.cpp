/*
 * Puts one output's pixels on the screen through a Wayland surface, which is either a layer
 * surface or a full-screen toplevel. The constructor commits it without a buffer; the configure
 * that answers reaches Configured, which keeps the logical size, and Rescaled, which makes buffers
 * of the matching device size and commits them. After that each frame runs from BeginFrame to
 * EndFrame, which gathers the touched pixels in unshown_. Commit sends them and asks for a frame
 * callback; while that is pending in frameShown_, later frames only add to unshown_, until
 * FrameShown commits them together.
 */
#include "output_surface.h"

#include <wayland-client.h>

#include <algorithm>
#include <cmath>

#include "fractional-scale-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace veltra {

// The handlers that libwayland calls, each with the OutputSurface given as `data` when its
// listener was added. Being nested, they reach its private members.
struct OutputSurface::Events {
    static void LayerConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width,
                               uint32_t height) {
        // The acknowledgement counts from the next commit, and Configured ends in one on every
        // path.
        zwlr_layer_surface_v1_ack_configure(layer, serial);
        static_cast<OutputSurface*>(data)->Configured(QSize(static_cast<int>(width), static_cast<int>(height)));
    }
    static void LayerClosed(void* data, zwlr_layer_surface_v1*) {
        auto& surface = *static_cast<OutputSurface*>(data);
        surface.listener_.SurfaceClosed(surface);
    }

    static void ToplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array*) {
        // Only kept here: the xdg_surface configure that follows closes the sequence, and the size
        // is applied there.
        static_cast<OutputSurface*>(data)->toplevelSize_ = QSize(width, height);
    }
    static void ToplevelClose(void* data, xdg_toplevel*) { static_cast<OutputSurface*>(data)->listener_.CloseAsked(); }
    // libwayland aborts on an event whose handler is null, so events of no interest need an empty
    // one.
    static void ToplevelBounds(void*, xdg_toplevel*, int32_t, int32_t) {}
    static void ToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}
    static void SurfaceConfigure(void* data, xdg_surface* xdgSurface, uint32_t serial) {
        xdg_surface_ack_configure(xdgSurface, serial);
        auto& surface = *static_cast<OutputSurface*>(data);
        surface.Configured(surface.toplevelSize_);
    }

    static void PreferredScale(void* data, wp_fractional_scale_v1*, uint32_t scale) {
        auto& surface = *static_cast<OutputSurface*>(data);
        // May come before the first configure: Rescaled then does nothing for want of a logical
        // size, and the scale kept here is used once that size is known.
        surface.preferredScale_ = scale;
        surface.Rescaled();
    }

    static void FrameDone(void* data, wl_callback*, uint32_t) { static_cast<OutputSurface*>(data)->FrameShown(); }
};

OutputSurface::OutputSurface(WaylandConnection& connection, WaylandOutput& output, Listener& listener)
    : connection_(connection),
      output_(output),
      listener_(listener),
      surface_(wl_compositor_create_surface(connection.Compositor())) {
    if (connection.Viewporter()) viewport_ = wp_viewporter_get_viewport(connection.Viewporter(), surface_);
    // A buffer at a fractional scale fits its logical size only through the viewport, so without
    // one the fractional scale is not asked for.
    if (connection.FractionalScale() && viewport_) {
        fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(connection.FractionalScale(), surface_);
        // Static because libwayland keeps the pointer to the listener, not a copy of it.
        static const wp_fractional_scale_v1_listener scaleListener{Events::PreferredScale};
        wp_fractional_scale_v1_add_listener(fractional_, &scaleListener, this);
    }
    if (zwlr_layer_shell_v1* shell = connection.LayerShell()) {
        layer_ = zwlr_layer_shell_v1_get_layer_surface(shell, surface_, output.Output(),
                                                       ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "veltra");
        zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                     ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                     ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
        // Zero leaves both lengths to the compositor, which the protocol allows only with the
        // opposite edges anchored, as they are above.
        zwlr_layer_surface_v1_set_size(layer_, 0, 0);
        // Over every panel too, whatever room they keep for themselves.
        zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
        zwlr_layer_surface_v1_set_keyboard_interactivity(layer_,
                                                         ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
        static const zwlr_layer_surface_v1_listener layerListener{Events::LayerConfigure, Events::LayerClosed};
        zwlr_layer_surface_v1_add_listener(layer_, &layerListener, this);
    } else {
        xdgSurface_ = xdg_wm_base_get_xdg_surface(connection.WmBase(), surface_);
        static const xdg_surface_listener surfaceListener{Events::SurfaceConfigure};
        xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
        toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
        static const xdg_toplevel_listener toplevelListener{Events::ToplevelConfigure, Events::ToplevelClose,
                                                            Events::ToplevelBounds, Events::ToplevelCapabilities};
        xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
        xdg_toplevel_set_title(toplevel_, "MainForm");
        xdg_toplevel_set_app_id(toplevel_, "veltra");
        xdg_toplevel_set_fullscreen(toplevel_, output.Output());
    }
    // No buffer until the compositor has said what size it gives the surface.
    wl_surface_commit(surface_);
}

OutputSurface::~OutputSurface() {
    // The protocol wants the toplevel destroyed before its xdg_surface, and the role objects
    // before the wl_surface. The buffers go last, when no surface has them attached.
    if (frameShown_) wl_callback_destroy(frameShown_);
    if (toplevel_) xdg_toplevel_destroy(toplevel_);
    if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
    if (layer_) zwlr_layer_surface_v1_destroy(layer_);
    if (fractional_) wp_fractional_scale_v1_destroy(fractional_);
    if (viewport_) wp_viewport_destroy(viewport_);
    wl_surface_destroy(surface_);
    buffers_.reset();
}

double OutputSurface::Scale() const {
    // Without the viewporter a buffer can only be scaled by a whole number.
    if (!viewport_) return std::max(1, output_.Geometry().integerScale);
    // The compositor's own word for this surface comes before the scale worked out from the
    // output: 180 gives 1.5.
    if (preferredScale_) return FractionalScale(*preferredScale_);
    return output_.Geometry().Scale();
}

void OutputSurface::Configured(QSize logical) {
    // A configure of zero size leaves the choice to the client. Without a logical size the
    // output's is worked out: 2560x1440 at integer scale 2 gives 1280x720.
    if (logical.isEmpty()) {
        const OutputGeometry& geometry = output_.Geometry();
        logical = geometry.logicalSize.value_or(DeviceSizeAt(geometry.DeviceSize(), 1 / geometry.Scale()));
    }
    logical_ = logical;
    if (viewport_) wp_viewport_set_destination(viewport_, logical.width(), logical.height());
    wl_region* opaque = wl_compositor_create_region(connection_.Compositor());
    wl_region_add(opaque, 0, 0, logical.width(), logical.height());
    wl_surface_set_opaque_region(surface_, opaque);
    wl_region_destroy(opaque);
    // The size asked for is acknowledged by the next commit, shown or not.
    if (!Rescaled()) wl_surface_commit(surface_);
}

// False also where making the buffers failed: it means that nothing was committed, so that
// Configured still has to commit.
bool OutputSurface::Rescaled() {
    if (logical_.isEmpty()) return false;
    const QSize device = DeviceSizeAt(logical_, Scale());
    if (buffers_ && buffers_->Size() == device) return false;
    if (!viewport_) wl_surface_set_buffer_scale(surface_, static_cast<int32_t>(Scale()));
    MakeBuffers();
    if (!buffers_) return false;
    Commit();
    return true;
}

void OutputSurface::MakeBuffers() {
    const QSize device = DeviceSizeAt(logical_, Scale());
    buffers_ = std::make_unique<ShmBuffers>(*connection_.Shm(), device);
    // On failure buffers_ stays null, which makes Drawable false and Commit do nothing.
    if (!buffers_->Valid()) {
        buffers_.reset();
        return;
    }
    // The fresh buffers are black; the first of them is shown whole.
    const std::optional<int> first = buffers_->Next();
    buffers_->Written(*first, QRect(QPoint(), device));
    // Set, not united with what was there: the old rectangle was of buffers now gone, perhaps of
    // another size.
    unshown_ = QRect(QPoint(), device);
}

QPoint OutputSurface::DevicePoint(double x, double y) const {
    if (!buffers_ || logical_.isEmpty()) return QPoint(static_cast<int>(x), static_cast<int>(y));
    // The ratio of the real sizes is used, not Scale(), since the buffer's size was rounded.
    // Rounding down keeps a point inside: with 1280 pixels over 853, x = 852.9 gives 1279.
    return QPoint(static_cast<int>(std::floor(x * buffers_->Size().width() / logical_.width())),
                  static_cast<int>(std::floor(y * buffers_->Size().height() / logical_.height())));
}

PixelBuffer OutputSurface::BeginFrame() {
    // Needs buffers_, so a caller asks Drawable first, as Blacken does for itself.
    frame_ = buffers_->Next();
    // Only a compositor that holds every buffer at once leaves none: the
    // frame then starts on fresh black ones, on which it draws its part of
    // the solid whole.
    if (!frame_) {
        MakeBuffers();
        // No pixels and zero size: a loop over the height draws nothing, and EndFrame skips the
        // frame.
        if (!buffers_) return {nullptr, 0, 0, 0, kXrgb8888};
        frame_ = buffers_->Next();
    }
    return buffers_->Pixels(*frame_);
}

void OutputSurface::EndFrame(const QRect& touched) {
    // A frame that touched nothing is not recorded, so its buffer does not become the latest.
    if (buffers_ && frame_ && !touched.isEmpty()) {
        buffers_->Written(*frame_, touched);
        unshown_ |= touched;
    }
    frame_.reset();
    CommitIfShown();
}

void OutputSurface::Blacken() {
    if (!buffers_) return;
    const PixelBuffer pixels = BeginFrame();
    const uint32_t black = pixels.layout.ValueOf(0);
    for (int y = 0; y < pixels.height; ++y) {
        // The stride counts pixels, not bytes, as the pointer is to 32-bit values.
        auto* row = static_cast<uint32_t*>(pixels.bits) + y * pixels.stride;
        std::fill(row, row + pixels.width, black);
    }
    EndFrame(QRect(0, 0, pixels.width, pixels.height));
}

void OutputSurface::CommitIfShown() {
    if (!frameShown_ && !unshown_.isEmpty() && !logical_.isEmpty()) Commit();
}

void OutputSurface::Commit() {
    if (!buffers_ || logical_.isEmpty()) return;
    // Rescaled commits without waiting for the callback, so one may still be pending; it is
    // dropped, and the new commit's takes its place.
    if (frameShown_) wl_callback_destroy(frameShown_);
    // Asked for before the commit, since the request belongs to the surface state which that
    // commit applies.
    frameShown_ = wl_surface_frame(surface_);
    static const wl_callback_listener shownListener{Events::FrameDone};
    wl_callback_add_listener(frameShown_, &shownListener, this);
    wl_surface_attach(surface_, buffers_->Show(), 0, 0);
    // Damage is given in buffer pixels, as unshown_ is, so it needs no scaling to the logical
    // size.
    if (!unshown_.isEmpty())
        wl_surface_damage_buffer(surface_, unshown_.x(), unshown_.y(), unshown_.width(), unshown_.height());
    wl_surface_commit(surface_);
    unshown_ = QRect();
}

void OutputSurface::FrameShown() {
    wl_callback_destroy(frameShown_);
    // Cleared first, or CommitIfShown would take the callback as still pending and commit nothing.
    frameShown_ = nullptr;
    CommitIfShown();
}

}  // namespace veltra
