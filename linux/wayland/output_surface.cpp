#include "output_surface.h"

#include <wayland-client.h>

#include <algorithm>

namespace veltra {

namespace {

// Enough where the compositor holds the buffer shown until the next one comes,
// as wlroots' renderers do; a compositor that holds more makes a frame wait.
constexpr int kBuffers = 2;
// How many round trips a frame waits for a buffer to be let go, a few tens of
// milliseconds, before it is drawn on nothing.
constexpr int kMostRoundtrips = 200;

}  // namespace

std::unique_ptr<OutputSurface> OutputSurface::Over(SurfaceGlobals& globals, wl_surface& window, QSize size,
                                                   int scale) {
    std::unique_ptr<OutputSurface> surface(new OutputSurface(globals, window, size, scale));
    if (!surface->buffers_.Valid()) return nullptr;
    return surface;
}

OutputSurface::OutputSurface(SurfaceGlobals& globals, wl_surface& window, QSize size, int scale)
    : globals_(globals),
      buffers_(*globals.Shm(), size, kBuffers),
      surface_(wl_compositor_create_surface(globals.Compositor())),
      subsurface_(wl_subcompositor_get_subsurface(globals.Subcompositor(), surface_, &window)) {
    wl_subsurface_set_desync(subsurface_);
    wl_subsurface_set_position(subsurface_, 0, 0);
    wl_surface_set_buffer_scale(surface_, scale);
    // An empty input region: the pointer is over the window's surface below.
    wl_region* input = wl_compositor_create_region(globals.Compositor());
    wl_surface_set_input_region(surface_, input);
    wl_region_destroy(input);
    // Every pixel opaque, so that a compositor that leaves out what is covered
    // draws nothing of the window below (sway 1.7 draws it all the same).
    wl_region* opaque = wl_compositor_create_region(globals.Compositor());
    wl_region_add(opaque, 0, 0, size.width() / scale, size.height() / scale);
    wl_surface_set_opaque_region(surface_, opaque);
    wl_region_destroy(opaque);
    if (buffers_.Valid()) FillBlack(QRect(QPoint(), size));
}

OutputSurface::~OutputSurface() {
    wl_subsurface_destroy(subsurface_);
    wl_surface_destroy(surface_);
    globals_.Flush();
}

PixelBuffer OutputSurface::BeginFrame() {
    globals_.DispatchPending();
    frame_ = buffers_.Next();
    for (int wait = 0; !frame_ && wait < kMostRoundtrips && globals_.Roundtrip(); ++wait)
        frame_ = buffers_.Next();
    if (!frame_) return {nullptr, 0, 0, 0, kXrgb8888};
    return buffers_.Pixels(*frame_);
}

void OutputSurface::EndFrame(const QRect& touched, bool show) {
    if (frame_ && !touched.isEmpty()) {
        buffers_.Written(*frame_, touched);
        unshown_ |= touched;
    }
    frame_.reset();
    if (show && !unshown_.isEmpty()) Commit();
}

void OutputSurface::Commit() {
    wl_surface_attach(surface_, buffers_.Show(), 0, 0);
    wl_surface_damage_buffer(surface_, unshown_.x(), unshown_.y(), unshown_.width(), unshown_.height());
    wl_surface_commit(surface_);
    globals_.Flush();
    unshown_ = QRect();
}

void OutputSurface::FillBlack(const QRect& rect) {
    const PixelBuffer pixels = BeginFrame();
    const QRect filled = rect & QRect(0, 0, pixels.width, pixels.height);
    const uint32_t black = pixels.layout.ValueOf(0);
    for (int y = filled.top(); y <= filled.bottom(); ++y) {
        auto* row = static_cast<uint32_t*>(pixels.bits) + y * pixels.stride;
        std::fill(row + filled.left(), row + filled.right() + 1, black);
    }
    EndFrame(filled, true);
}

}  // namespace veltra
