#pragma once

#include <cstdint>
#include <memory>

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wp_fractional_scale_manager_v1;
struct wp_viewporter;
struct xdg_wm_base;
struct zwlr_layer_shell_v1;
struct zxdg_output_manager_v1;

namespace veltra {

// The saver's own connection to the compositor, and the globals it draws
// with, each bound at the lower of the version the compositor offers and the
// one the saver speaks. Outputs and the seat are handed to a listener as
// they are announced, then and later (an output plugged in), and outputs
// again when they are withdrawn.
class WaylandConnection {
public:
    class Listener {
    public:
        virtual void OutputAnnounced(uint32_t name, wl_output* output) = 0;
        virtual void OutputWithdrawn(uint32_t name) = 0;
        virtual void SeatAnnounced(wl_seat* seat) = 0;

    protected:
        ~Listener() = default;
    };

    // The compositor that WAYLAND_DISPLAY names, or that WAYLAND_SOCKET hands
    // over; none where none answers.
    static std::unique_ptr<WaylandConnection> Connect(Listener& listener);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    // Whether the compositor offers what every saver surface needs: buffers
    // in shared memory, damage in buffer pixels, and a shell to place them.
    bool Usable() const { return compositor_ && shm_ && (layerShell_ || wmBase_); }

    wl_display* Display() const { return display_; }
    wl_compositor* Compositor() const { return compositor_; }
    wl_shm* Shm() const { return shm_; }
    zwlr_layer_shell_v1* LayerShell() const { return layerShell_; }  // may be null
    xdg_wm_base* WmBase() const { return wmBase_; }                  // may be null
    wp_viewporter* Viewporter() const { return viewporter_; }        // may be null
    wp_fractional_scale_manager_v1* FractionalScale() const { return fractionalScale_; }  // may be null
    zxdg_output_manager_v1* OutputManager() const { return outputManager_; }  // may be null

    // Waits until the compositor has answered every request sent so far and
    // handles what it sent meanwhile; false once the connection is lost.
    bool Roundtrip();

private:
    WaylandConnection(wl_display* display, Listener& listener);
    static void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
                          uint32_t version);
    static void Withdrawn(void* data, wl_registry* registry, uint32_t name);

    wl_display* display_;
    Listener& listener_;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    xdg_wm_base* wmBase_ = nullptr;
    wp_viewporter* viewporter_ = nullptr;
    wp_fractional_scale_manager_v1* fractionalScale_ = nullptr;
    zxdg_output_manager_v1* outputManager_ = nullptr;
    bool seatTaken_ = false;
};

}  // namespace veltra
