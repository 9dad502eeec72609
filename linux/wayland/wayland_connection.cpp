/*
 * Connects to the compositor, binds the globals it announces and hands outputs and the first seat
 * to the listener. Connect only opens the connection and asks for the registry: the globals stay
 * null until events are dispatched, so a Roundtrip has to come before Usable says anything.
 * Announced then runs once for each global and sorts it by its interface name. The listener is
 * called from inside that dispatch.
 */
#include "wayland_connection.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

#include "fractional-scale-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace veltra {

namespace {

// The highest version of each interface that the saver speaks: the events of
// every version up to it have listeners here. Damage in buffer pixels came
// with wl_compositor 4, which is needed.
constexpr uint32_t kCompositorVersion = 4;
constexpr uint32_t kOutputVersion = 4;
constexpr uint32_t kSeatVersion = 5;
constexpr uint32_t kWmBaseVersion = 5;
constexpr uint32_t kLayerShellVersion = 4;
constexpr uint32_t kOutputManagerVersion = 3;

// Binding above the offered version is a protocol error, and binding above the spoken one could
// bring events without a listener. Offered 6 and spoken 4 gives 4; offered 2 gives 2.
template <class Global>
Global* Bind(wl_registry* registry, uint32_t name, const wl_interface& interface, uint32_t offered,
             uint32_t spoken) {
    return static_cast<Global*>(wl_registry_bind(registry, name, &interface, std::min(offered, spoken)));
}

// Compared as text, since the announced name is a string from the message and not the library's
// own pointer.
bool Is(const char* interface, const wl_interface& known) { return std::strcmp(interface, known.name) == 0; }

// A compositor may take a client that leaves pings unanswered for hung.
void Pinged(void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }

}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::Connect(Listener& listener) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return nullptr;
    // The constructor is private, which std::make_unique could not call. From here the object owns
    // the display and disconnects it.
    return std::unique_ptr<WaylandConnection>(new WaylandConnection(display, listener));
}

WaylandConnection::WaylandConnection(wl_display* display, Listener& listener)
    : display_(display), listener_(listener), registry_(wl_display_get_registry(display)) {
    static const wl_registry_listener registryListener{Announced, Withdrawn};
    wl_registry_add_listener(registry_, &registryListener, this);
}

void WaylandConnection::Announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
                                  uint32_t version) {
    auto& connection = *static_cast<WaylandConnection*>(data);
    // An older compositor global is left unbound, so compositor_ stays null and Usable is false.
    if (Is(interface, wl_compositor_interface) && version >= kCompositorVersion) {
        connection.compositor_ =
            Bind<wl_compositor>(registry, name, wl_compositor_interface, version, kCompositorVersion);
    } else if (Is(interface, wl_shm_interface)) {
        connection.shm_ = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
    } else if (Is(interface, zwlr_layer_shell_v1_interface)) {
        connection.layerShell_ =
            Bind<zwlr_layer_shell_v1>(registry, name, zwlr_layer_shell_v1_interface, version, kLayerShellVersion);
    } else if (Is(interface, xdg_wm_base_interface)) {
        connection.wmBase_ = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, kWmBaseVersion);
        static const xdg_wm_base_listener pong{Pinged};
        // The answer needs nothing but the shell object itself, hence no data.
        xdg_wm_base_add_listener(connection.wmBase_, &pong, nullptr);
    } else if (Is(interface, wp_viewporter_interface)) {
        connection.viewporter_ = Bind<wp_viewporter>(registry, name, wp_viewporter_interface, version, 1);
    } else if (Is(interface, wp_fractional_scale_manager_v1_interface)) {
        connection.fractionalScale_ = Bind<wp_fractional_scale_manager_v1>(
            registry, name, wp_fractional_scale_manager_v1_interface, version, 1);
    } else if (Is(interface, zxdg_output_manager_v1_interface)) {
        connection.outputManager_ = Bind<zxdg_output_manager_v1>(registry, name, zxdg_output_manager_v1_interface,
                                                                 version, kOutputManagerVersion);
    } else if (Is(interface, wl_output_interface)) {
        // The registry's number goes along because a withdrawal carries nothing else to tell the
        // output by. The connection keeps no pointer to the output and does not destroy it.
        connection.listener_.OutputAnnounced(
            name, Bind<wl_output>(registry, name, wl_output_interface, version, kOutputVersion));
    } else if (Is(interface, wl_seat_interface) && !connection.seatTaken_) {
        // The first seat is the user's; a second one is rare and holds nothing of theirs.
        connection.seatTaken_ = true;
        connection.listener_.SeatAnnounced(Bind<wl_seat>(registry, name, wl_seat_interface, version, kSeatVersion));
    }
}

void WaylandConnection::Withdrawn(void* data, wl_registry*, uint32_t name) {
    // Called for a withdrawn global of whatever kind, so the listener has to expect numbers that
    // are none of its outputs.
    static_cast<WaylandConnection*>(data)->listener_.OutputWithdrawn(name);
}

// The objects go before the display, whose connection their destroy requests are queued on. What
// the listener was handed, or made from these globals, must be gone before this runs too. A global
// that was not offered is null and skipped.
WaylandConnection::~WaylandConnection() {
    if (outputManager_) zxdg_output_manager_v1_destroy(outputManager_);
    if (fractionalScale_) wp_fractional_scale_manager_v1_destroy(fractionalScale_);
    if (viewporter_) wp_viewporter_destroy(viewporter_);
    if (wmBase_) xdg_wm_base_destroy(wmBase_);
    // The layer shell's destroy request came with version 3; before it the
    // object is only let go of here.
    if (layerShell_ && wl_proxy_get_version(reinterpret_cast<wl_proxy*>(layerShell_)) >= 3)
        zwlr_layer_shell_v1_destroy(layerShell_);
    else if (layerShell_)
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell_));
    if (shm_) wl_shm_destroy(shm_);
    if (compositor_) wl_compositor_destroy(compositor_);
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

// The call returns the number of events handled, where 0 is still success, and -1 on failure.
// Objects bound while it runs make their requests too late for this wait to cover, so their own
// first events, such as an output's modes, may need a second one.
bool WaylandConnection::Roundtrip() { return wl_display_roundtrip(display_) >= 0; }

}  // namespace veltra
