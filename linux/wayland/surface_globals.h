#pragma once

#include <cstdint>
#include <memory>

struct wl_compositor;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_subcompositor;

namespace veltra {

// The compositor's globals that the saver's own surfaces are made from, bound
// on Qt's Wayland connection but on an event queue of the saver's own: every
// object made from them sends its events (a buffer let go) to that queue,
// which Qt never dispatches, and which the saver dispatches when it draws.
class SurfaceGlobals {
public:
    // The globals of the connection that Qt's Wayland platform holds; none
    // where Qt runs on another platform or the compositor lacks one of them.
    static std::unique_ptr<SurfaceGlobals> OfQtConnection();
    ~SurfaceGlobals();
    SurfaceGlobals(const SurfaceGlobals&) = delete;
    SurfaceGlobals& operator=(const SurfaceGlobals&) = delete;

    wl_display* Display() const { return display_; }
    wl_compositor* Compositor() const { return compositor_; }
    wl_subcompositor* Subcompositor() const { return subcompositor_; }
    wl_shm* Shm() const { return shm_; }

    // Handles the events already read for the saver's objects, without waiting.
    void DispatchPending();
    // Waits until the compositor has answered every request sent so far, and
    // handles the events it sent meanwhile; false once the connection is lost.
    bool Roundtrip();
    // Sends the requests made so far.
    void Flush();

private:
    explicit SurfaceGlobals(wl_display* display);
    static void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
                          uint32_t version);

    wl_display* display_;
    wl_event_queue* queue_;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_subcompositor* subcompositor_ = nullptr;
    wl_shm* shm_ = nullptr;
};

}  // namespace veltra
