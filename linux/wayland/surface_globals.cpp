/*
 * Binds the Wayland globals that surfaces are made from, on Qt's connection but on a separate
 * event queue. OfQtConnection borrows Qt's display, asks for the registry and waits one roundtrip,
 * during which Announced binds what it recognises. The result is handed out only if the
 * compositor, subcompositor and shm were all bound. From then on the queue moves only when
 * DispatchPending or Roundtrip is called.
 */
#include "surface_globals.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <cstring>
#include <qpa/qplatformnativeinterface.h>

namespace veltra {

namespace {

// Damage in buffer coordinates (wl_surface.damage_buffer) came with version 4.
constexpr uint32_t kCompositorVersion = 4;

}  // namespace

std::unique_ptr<SurfaceGlobals> SurfaceGlobals::OfQtConnection() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (!display) return nullptr;
    std::unique_ptr<SurfaceGlobals> globals(new SurfaceGlobals(display));
    // One roundtrip is enough: the registry was requested before it, so the existing globals are
    // announced before its answer arrives. On failure the unique_ptr releases whatever was bound.
    if (!globals->Roundtrip() || !globals->compositor_ || !globals->subcompositor_ || !globals->shm_)
        return nullptr;
    return globals;
}

SurfaceGlobals::SurfaceGlobals(wl_display* display)
    : display_(display), queue_(wl_display_create_queue(display)) {
    // The registry is made on the saver's queue from the start, through a
    // wrapper of the display: made on Qt's queue and moved, its first events
    // could be dispatched by Qt's thread meanwhile.
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
    // A new object inherits the queue of the proxy it is made from, so the registry and the
    // globals bound through it all use queue_.
    registry_ = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    static const wl_registry_listener listener{Announced, [](void*, wl_registry*, uint32_t) {}};
    wl_registry_add_listener(registry_, &listener, this);
}

void SurfaceGlobals::Announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
                               uint32_t version) {
    auto& globals = *static_cast<SurfaceGlobals*>(data);
    // The bound version is fixed: a compositor announcing 6 is bound at 4, while one announcing 3
    // is passed over and compositor_ stays null.
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= kCompositorVersion)
        globals.compositor_ = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, kCompositorVersion));
    else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0)
        globals.subcompositor_ =
            static_cast<wl_subcompositor*>(wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
    else if (std::strcmp(interface, wl_shm_interface.name) == 0)
        globals.shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

SurfaceGlobals::~SurfaceGlobals() {
    // The proxies go before the queue they are attached to. The display stays connected, since it
    // is Qt's.
    if (shm_) wl_shm_destroy(shm_);
    if (subcompositor_) wl_subcompositor_destroy(subcompositor_);
    if (compositor_) wl_compositor_destroy(compositor_);
    wl_registry_destroy(registry_);
    wl_event_queue_destroy(queue_);
}

void SurfaceGlobals::DispatchPending() { wl_display_dispatch_queue_pending(display_, queue_); }

bool SurfaceGlobals::Roundtrip() { return wl_display_roundtrip_queue(display_, queue_) >= 0; }

void SurfaceGlobals::Flush() { wl_display_flush(display_); }

}  // namespace veltra
