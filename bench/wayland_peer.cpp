// The yardstick of what a frame costs the saver and the compositor together
// on Wayland: a plain wl_shm client that draws the saver's own lines. It
// covers the first output (an overlay layer surface where the compositor
// offers the layer shell, else a full-screen toplevel) and, every 10 ms (the
// default Speed), erases the last frame's 30 edges and draws the next 30 into
// one of two buffers, which take turns: the one the compositor does not hold,
// brought up to date with the rectangle it missed. What a frame touched is
// damaged and committed at once if the compositor has shown the last commit
// (its frame callback), else at that callback. It runs until it is killed.
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "bare_line.h"
#include "color_cycle.h"
#include "frame_step.h"
#include "recording_surface.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

constexpr int64_t kFrameNanoseconds = 10'000'000;

// A monotonic clock keeps the frame deadlines clear of changes to the wall clock.
int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// A rectangle of pixels, inclusive; none while right < left.
struct Box {
    // The defaults make a fresh Box, or one assigned {}, empty. Both edges count, so {0, 0, 9, 4}
    // is 10 by 5 pixels.
    int left = 1, top = 1, right = 0, bottom = 0;
    bool None() const { return right < left; }
    // Grows to the smallest rectangle around both, which may take in pixels of neither: {0, 0, 1,
    // 1} and {8, 8, 9, 9} give {0, 0, 9, 9}. An empty box must not enter the minimum and maximum,
    // where its placeholder coordinates would stretch the result.
    void Add(const Box& other) {
        if (other.None()) return;
        *this = None() ? other
                       : Box{std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                             std::max(bottom, other.bottom)};
    }
};

// Shared by the listeners, which get its address as their data pointer, and the frame loop. There
// is one thread, and listeners run only inside the display's dispatch and roundtrip calls, so no
// locking is needed.
struct Peer {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    xdg_wm_base* wmBase = nullptr;
    wl_output* output = nullptr;
    wl_surface* surface = nullptr;
    // Zero until a configure event brings a real size; the buffers cannot be sized before that.
    int width = 0, height = 0;
    bool configured = false;
    uint32_t* pixels[2] = {};
    wl_buffer* buffers[2] = {};
    // Set when a buffer is attached and cleared by its release event. The frame loop writes to a
    // buffer only while this is false.
    bool held[2] = {};
    // For each buffer, the area where it is behind the newest picture. The entry of `latest` is
    // empty between frames.
    Box lacking[2];
    int latest = 0;
    // What was drawn since the last commit, gathered over several frames if need be.
    Box unshown;
    // The frame callback still awaited, or null when a commit may be made at once.
    wl_callback* shown = nullptr;
};

void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto& peer = *static_cast<Peer*>(data);
    const auto is = [&](const wl_interface& known) { return std::strcmp(interface, known.name) == 0; };
    // Damage in buffer coordinates needs version 4 of the surface, which takes its version from
    // the compositor object. An older one leaves the pointer null, and main gives up.
    if (is(wl_compositor_interface) && version >= 4)
        peer.compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    else if (is(wl_shm_interface))
        peer.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (is(zwlr_layer_shell_v1_interface))
        peer.layerShell =
            static_cast<zwlr_layer_shell_v1*>(wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1));
    else if (is(xdg_wm_base_interface))
        peer.wmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
    else if (is(wl_output_interface) && !peer.output)
        peer.output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
}

// A zero in a configure event leaves the size to the client, so the size known so far is kept.
void Configured(Peer& peer, int width, int height) {
    if (width > 0 && height > 0) peer.width = width, peer.height = height;
    peer.configured = true;
}

// Declared early because Shown calls Commit, and Commit installs Shown.
void Commit(Peer& peer);

// A frame callback fires once. It is cleared before Commit, which stores the next one in the same
// field. With nothing left to show it stays null, and the frame loop commits the next frame
// itself.
void Shown(void* data, wl_callback* callback, uint32_t) {
    auto& peer = *static_cast<Peer*>(data);
    wl_callback_destroy(callback);
    peer.shown = nullptr;
    if (!peer.unshown.None()) Commit(peer);
}

// The frame request, the buffer and the damage are pending state that wl_surface_commit applies
// together, so all three must precede it. Call it only with no callback awaited and something in
// `unshown`.
void Commit(Peer& peer) {
    static const wl_callback_listener shownListener{Shown};
    peer.shown = wl_surface_frame(peer.surface);
    wl_callback_add_listener(peer.shown, &shownListener, &peer);
    wl_surface_attach(peer.surface, peer.buffers[peer.latest], 0, 0);
    peer.held[peer.latest] = true;
    const Box& box = peer.unshown;
    // The edges are inclusive, hence the + 1: {0, 0, 1919, 1079} is damaged as 1920 by 1080.
    wl_surface_damage_buffer(peer.surface, box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1);
    wl_surface_commit(peer.surface);
    peer.unshown = {};
}

void Released(void* data, wl_buffer* buffer) {
    auto& peer = *static_cast<Peer*>(data);
    for (int i = 0; i < 2; ++i)
        if (peer.buffers[i] == buffer) peer.held[i] = false;
}

// Handles what the compositor sends until `until` (nanoseconds of CLOCK_MONOTONIC).
bool HandleEventsUntil(wl_display* display, int64_t until) {
    while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
    // Requests still in the client's buffer must go out before the sleep, or the compositor could
    // not answer them.
    wl_display_flush(display);
    // A time already past gives a wait of zero, so the connection is still polled once.
    const int64_t wait = std::max<int64_t>(0, until - Now());
    const timespec timeout{static_cast<time_t>(wait / 1'000'000'000), static_cast<long>(wait % 1'000'000'000)};
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    // One batch of events ends the wait, possibly well before `until`, so callers loop on their
    // own condition. False means that the connection failed.
    if (ppoll(&connection, 1, &timeout, nullptr) > 0) {
        if (wl_display_read_events(display) < 0) return false;
    } else {
        // After a timeout or an interrupted wait, the announced read must be withdrawn, since each
        // prepared read has to be either done or cancelled.
        wl_display_cancel_read(display);
    }
    return wl_display_dispatch_pending(display) >= 0;
}

}  // namespace

// The order is fixed by the protocol: bind the globals, give the surface a role, commit it bare,
// wait for a size, and only then attach a buffer.
int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_peer: no Wayland display\n");
        return 1;
    }
    Peer peer;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener registryListener{Announced, [](void*, wl_registry*, uint32_t) {}};
    wl_registry_add_listener(registry, &registryListener, &peer);
    // Announced runs for the existing globals within this round trip, so the pointers can be
    // judged right after it.
    wl_display_roundtrip(display);
    if (!peer.compositor || !peer.shm || !peer.output || (!peer.layerShell && !peer.wmBase)) {
        std::fprintf(stderr, "wayland_peer: the compositor lacks what the peer needs\n");
        return 1;
    }

    peer.surface = wl_compositor_create_surface(peer.compositor);
    if (peer.layerShell) {
        auto* layer = zwlr_layer_shell_v1_get_layer_surface(peer.layerShell, peer.surface, peer.output,
                                                            ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "peer");
        // No size is requested, which leaves it to the compositor and requires opposite edges to
        // be anchored; 15 sets all four anchor bits.
        zwlr_layer_surface_v1_set_anchor(layer, 15);
        // With -1 the surface is not moved aside for the space that panels reserve.
        zwlr_layer_surface_v1_set_exclusive_zone(layer, -1);
        static const zwlr_layer_surface_v1_listener layerListener{
            [](void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width, uint32_t height) {
                zwlr_layer_surface_v1_ack_configure(layer, serial);
                Configured(*static_cast<Peer*>(data), static_cast<int>(width), static_cast<int>(height));
            },
            [](void*, zwlr_layer_surface_v1*) {}};
        zwlr_layer_surface_v1_add_listener(layer, &layerListener, &peer);
    } else {
        // A client that leaves pings unanswered may be treated as hung.
        static const xdg_wm_base_listener pong{[](void*, xdg_wm_base* base, uint32_t serial) {
            xdg_wm_base_pong(base, serial);
        }};
        xdg_wm_base_add_listener(peer.wmBase, &pong, nullptr);
        auto* xdgSurface = xdg_wm_base_get_xdg_surface(peer.wmBase, peer.surface);
        // This event closes a configure sequence. The toplevel's own event, with the size, comes
        // before it, so `configured` is set here and not there.
        static const xdg_surface_listener surfaceListener{[](void* data, xdg_surface* surface, uint32_t serial) {
            xdg_surface_ack_configure(surface, serial);
            static_cast<Peer*>(data)->configured = true;
        }};
        xdg_surface_add_listener(xdgSurface, &surfaceListener, &peer);
        auto* toplevel = xdg_surface_get_toplevel(xdgSurface);
        static const xdg_toplevel_listener toplevelListener{
            [](void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array*) {
                auto& peer = *static_cast<Peer*>(data);
                if (width > 0 && height > 0) peer.width = width, peer.height = height;
            },
            [](void*, xdg_toplevel*) {}, [](void*, xdg_toplevel*, int32_t, int32_t) {},
            [](void*, xdg_toplevel*, wl_array*) {}};
        xdg_toplevel_add_listener(toplevel, &toplevelListener, &peer);
        xdg_toplevel_set_fullscreen(toplevel, peer.output);
    }
    // This commit has no buffer on purpose: it asks for the first configure event, and attaching a
    // buffer before that event is a protocol error.
    wl_surface_commit(peer.surface);
    while (!peer.configured || peer.width == 0)
        if (wl_display_dispatch(display) < 0) return 1;

    // Two black buffers in one piece of shared memory.
    const size_t bufferBytes = static_cast<size_t>(peer.width) * peer.height * 4;
    const int file = memfd_create("wayland-peer", MFD_CLOEXEC);
    if (file < 0 || ftruncate(file, static_cast<off_t>(bufferBytes * 2)) != 0) return 1;
    auto* memory = static_cast<uint32_t*>(mmap(nullptr, bufferBytes * 2, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0));
    if (memory == MAP_FAILED) return 1;
    // Counted in pixels of 4 bytes, bufferBytes / 2 spans both buffers: at 1920 × 1080 a buffer is
    // 8,294,400 bytes, and 4,147,200 pixels are filled.
    std::fill_n(memory, bufferBytes / 2, 0xFF000000u);
    wl_shm_pool* pool = wl_shm_create_pool(peer.shm, file, static_cast<int32_t>(bufferBytes * 2));
    static const wl_buffer_listener bufferListener{Released};
    for (int i = 0; i < 2; ++i) {
        // The pointer advances in pixels, while the pool offset below is in bytes; both name the
        // same place.
        peer.pixels[i] = memory + bufferBytes / 4 * i;
        peer.buffers[i] = wl_shm_pool_create_buffer(pool, static_cast<int32_t>(bufferBytes * i), peer.width,
                                                    peer.height, peer.width * 4, WL_SHM_FORMAT_XRGB8888);
        wl_buffer_add_listener(peer.buffers[i], &bufferListener, &peer);
    }
    // The buffers keep the pool's memory alive, and the mapping outlasts the descriptor.
    wl_shm_pool_destroy(pool);
    close(file);
    // The first commit shows the whole black screen. Both buffers are equal here, so neither lacks
    // anything.
    peer.unshown = {0, 0, peer.width - 1, peer.height - 1};
    Commit(peer);

    // The position and steps are those of SaverStartState, taken from this output's size.
    veltra::AnimationState state;
    state.PosX = static_cast<uint16_t>(peer.width / 2);
    state.PosY = static_cast<uint16_t>(peer.height / 2);
    state.dx = state.dy = 4;
    state.dt1 = 3;
    state.dt2 = 1;
    state.Interval = state.ColorCount = 500;
    veltra::RecordingSurface frame;
    frame.clip = {0, 0, static_cast<int16_t>(peer.width), static_cast<int16_t>(peer.height)};

    // Deadlines advance by a fixed step and not from the current time, so a late frame does not
    // push back those after it.
    for (int64_t deadline = Now();; deadline += kFrameNanoseconds) {
        while (Now() < deadline)
            if (!HandleEventsUntil(display, deadline)) return 1;
        veltra::AdvanceColorCycle(state);
        // StepFrame appends its lines, so the last frame's must go first.
        frame.lines.clear();
        veltra::StepFrame(state, frame);
        // The buffer of the last frame while the compositor does not hold it,
        // else the other, brought up to date; else the compositor holds both,
        // and is waited for.
        while (peer.held[peer.latest] && peer.held[1 - peer.latest])
            if (!HandleEventsUntil(display, Now() + kFrameNanoseconds)) return 1;
        int buffer = peer.latest;
        if (peer.held[buffer]) {
            buffer = 1 - buffer;
            // A frame only erases and redraws edges and relies on the rest of the picture, so the
            // missed area is copied before drawing. Columns 100 to 199 make 400 bytes a row.
            const Box& box = peer.lacking[buffer];
            for (int y = box.top; !box.None() && y <= box.bottom; ++y)
                std::memcpy(peer.pixels[buffer] + y * peer.width + box.left,
                            peer.pixels[peer.latest] + y * peer.width + box.left,
                            static_cast<size_t>(box.right - box.left + 1) * 4);
            peer.lacking[buffer] = {};
        }
        Box touched;
        for (const auto& line : frame.lines) {
            // Red sits in the low byte of a line's colour but in bits 16 to 23 of the pixel, so
            // red and blue change places: 0x0000FF becomes 0xFFFF0000.
            const uint32_t pixel = 0xFF000000u | (line.color & 0xFF) << 16 | (line.color & 0xFF00) |
                                   (line.color >> 16 & 0xFF);
            veltra::BareLine(peer.pixels[buffer], peer.width, pixel, line.x0, line.y0, line.x1, line.y1);
            touched.Add({std::min<int>(line.x0, line.x1), std::min<int>(line.y0, line.y1),
                         std::max<int>(line.x0, line.x1), std::max<int>(line.y0, line.y1)});
        }
        peer.latest = buffer;
        // The other buffer falls behind by this frame too. Its box keeps growing while frames go
        // into the same buffer, until the copy above clears it.
        peer.lacking[1 - buffer].Add(touched);
        peer.unshown.Add(touched);
        // While a callback is awaited, the area stays in `unshown` and Shown commits it, so
        // several frames can go out as one.
        if (!peer.shown) Commit(peer);
    }
}
