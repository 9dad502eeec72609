#include "wayland_saver.h"

#include <poll.h>
#include <time.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>

#include "split_surface.h"

namespace veltra {

namespace {

// A surface's part of one frame: a canvas on its next buffer from
// construction on, with the surface's place on the desktop, and what it
// touched ended (and committed, where the compositor is ready) on destruction.
class SurfaceFrame {
public:
    SurfaceFrame(OutputSurface& surface, std::function<ClipRect()> clipBox)
        : surface_(surface),
          canvas_(surface.BeginFrame(), std::move(clipBox), surface.Origin().x(), surface.Origin().y()) {}
    ~SurfaceFrame() {
        const TouchedPixels touched = canvas_.TakeTouched();
        surface_.EndFrame(touched.None() ? QRect()
                                         : QRect(QPoint(touched.left, touched.top),
                                                 QPoint(touched.right, touched.bottom)));
    }
    SurfaceFrame(const SurfaceFrame&) = delete;
    SurfaceFrame& operator=(const SurfaceFrame&) = delete;

    DrawingSurface& Canvas() { return canvas_; }

private:
    OutputSurface& surface_;
    PixelCanvas canvas_;
};

}  // namespace

std::optional<int> WaylandSaver::Run(TickSource& ticks) {
    WaylandSaver saver(ticks);
    if (!saver.Connect()) return std::nullopt;
    if (!saver.connection_->Usable()) {
        std::fprintf(stderr, "veltra: the Wayland compositor offers no surfaces in shared memory to show the saver on\n");
        return 1;
    }
    try {
        saver.form_.FormCreate();
        return saver.Loop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "veltra: %s\n", error.what());
        return 1;
    }
}

WaylandSaver::WaylandSaver(TickSource& ticks) : ticks_(ticks), form_(*this, ticks) {}

WaylandSaver::~WaylandSaver() { form_.FormDestroy(); }

bool WaylandSaver::Connect() {
    connection_ = WaylandConnection::Connect(*this);
    if (!connection_) return false;
    // The globals first, then what each output tells of itself.
    if (!connection_->Roundtrip() || !connection_->Roundtrip()) return false;
    if (connection_->Usable()) FollowOutputs();
    return true;
}

int WaylandSaver::Loop() {
    uint32_t due = ticks_.GetTickCount();
    while (!closed_) {
        // A frame when its tick has come, events whenever they come: the
        // frame's own commits go out with the next wait.
        if (frame_ && TicksSince(due, ticks_.GetTickCount()) >= 0) due = frame_();
        if (!HandleEventsUntil(frame_ ? std::optional(due) : std::nullopt)) {
            std::fprintf(stderr, "veltra: the connection to the Wayland compositor was lost\n");
            return 1;
        }
    }
    return 0;
}

bool WaylandSaver::HandleEventsUntil(std::optional<uint32_t> wakeTick) {
    wl_display* display = connection_->Display();
    while (wl_display_prepare_read(display) != 0)
        if (wl_display_dispatch_pending(display) < 0) return false;
    if (wl_display_flush(display) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display);
        return false;
    }
    // Until the tick count turns to the tick asked for, on its own clock;
    // none at all when it has.
    const timespec timeout = wakeTick ? TimeForTicks(MillisecondsUntil(*wakeTick, ticks_.GetTickCount())) : timespec{};
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    if (ppoll(&connection, 1, wakeTick ? &timeout : nullptr, nullptr) > 0) {
        if (wl_display_read_events(display) < 0) return false;
    } else {
        wl_display_cancel_read(display);
    }
    return wl_display_dispatch_pending(display) >= 0;
}

void WaylandSaver::DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) {
    const auto clipBox = [this] { return ClipBox(); };
    std::vector<std::unique_ptr<SurfaceFrame>> frames;
    std::vector<DrawingSurface*> parts;
    for (const auto& surface : surfaces_) {
        if (!surface->Drawable()) continue;
        frames.push_back(std::make_unique<SurfaceFrame>(*surface, clipBox));
        parts.push_back(&frames.back()->Canvas());
    }
    SplitSurface desktop(std::move(parts), clipBox);
    draw(desktop);
    // Each surface's frame ends, and is committed where it may be, as it goes.
}

void WaylandSaver::OutputAnnounced(uint32_t name, wl_output* output) {
    outputs_.push_back(
        std::make_unique<WaylandOutput>(name, output, connection_->OutputManager(), [this] { FollowOutputs(); }));
}

void WaylandSaver::OutputWithdrawn(uint32_t name) {
    const auto gone = std::find_if(outputs_.begin(), outputs_.end(),
                                   [&](const auto& output) { return output->Name() == name; });
    if (gone == outputs_.end()) return;  // a global of another kind
    std::erase_if(surfaces_, [&](const auto& surface) { return &surface->Output() == gone->get(); });
    outputs_.erase(gone);
    FollowOutputs();
}

void WaylandSaver::SeatAnnounced(wl_seat* seat) { seat_ = std::make_unique<SeatInput>(seat, static_cast<SeatInput::Listener&>(*this)); }

void WaylandSaver::SurfaceClosed(OutputSurface& closed) {
    std::erase_if(surfaces_, [&](const auto& surface) { return surface.get() == &closed; });
}

void WaylandSaver::PointerAt(wl_surface* under, double x, double y) {
    const auto on = std::find_if(surfaces_.begin(), surfaces_.end(),
                                 [&](const auto& surface) { return surface->Surface() == under; });
    if (on == surfaces_.end()) return;
    const QPoint at = (*on)->Origin() + (*on)->DevicePoint(x, y);
    form_.PointerAt({at.x(), at.y()});
}

void WaylandSaver::FollowOutputs() {
    if (!connection_ || !connection_->Usable()) return;
    QRect desktop;
    for (const auto& output : outputs_)
        if (output->Known()) desktop |= output->Geometry().DeviceRect();
    const bool moved = desktop != desktop_;
    desktop_ = desktop;
    for (const auto& output : outputs_) {
        if (!output->Known()) continue;
        const QPoint origin = output->Geometry().DeviceRect().topLeft() - desktop_.topLeft();
        const auto on = std::find_if(surfaces_.begin(), surfaces_.end(),
                                     [&](const auto& surface) { return &surface->Output() == output.get(); });
        if (on == surfaces_.end()) {
            surfaces_.push_back(std::make_unique<OutputSurface>(*connection_, *output, static_cast<OutputSurface::Listener&>(*this)));
            surfaces_.back()->SetOrigin(origin);
            continue;
        }
        // Pixels drawn for another place on the desktop would stay as a trail.
        if (moved || (*on)->Origin() != origin) {
            (*on)->SetOrigin(origin);
            (*on)->Blacken();
        }
    }
}

ClipRect WaylandSaver::ClipBox() const {
    return {0, 0, static_cast<int16_t>(desktop_.width()), static_cast<int16_t>(desktop_.height())};
}

}  // namespace veltra
