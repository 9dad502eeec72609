/*
 * Asks a Wayland compositor to tell when the user has been idle for a given time, and passes its
 * notices on as IdleEvents. Open connects, gathers the compositor's globals in one round trip,
 * subscribes through one of two protocols and hands the socket to a QSocketNotifier. From then on
 * Qt's event loop drives Dispatch, which runs the listeners, and these call the idle or active
 * event. A broken connection ends in the gone event.
 */
#include "wayland_idle.h"

#include <wayland-client.h>

#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace veltra {

namespace {

// Runs inside Open's round trip, once for each global the compositor announces. The first seat is
// kept where there are several, so idleness is that seat's alone.
void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t /*version*/) {
    auto& globals = *static_cast<WaylandIdle::Globals*>(data);
    // Version 1 of each has all that is needed here.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seat == nullptr)
        globals.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        globals.notifier =
            static_cast<ext_idle_notifier_v1*>(wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        globals.kdeIdle =
            static_cast<org_kde_kwin_idle*>(wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
}

void GlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {Global, GlobalRemoved};

// The data pointer is the events_ member of a WaylandIdle, so that object must stay at its address
// while the listener is set; Open makes it on the heap before it registers anything.
void Call(void* data, std::function<void()> IdleEvents::*event) { (static_cast<IdleEvents*>(data)->*event)(); }

const ext_idle_notification_v1_listener kNotificationListener = {
    [](void* data, ext_idle_notification_v1*) { Call(data, &IdleEvents::idle); },
    [](void* data, ext_idle_notification_v1*) { Call(data, &IdleEvents::active); },
};

const org_kde_kwin_idle_timeout_listener kKdeTimeoutListener = {
    [](void* data, org_kde_kwin_idle_timeout*) { Call(data, &IdleEvents::idle); },
    [](void* data, org_kde_kwin_idle_timeout*) { Call(data, &IdleEvents::active); },
};

}  // namespace

WaylandIdle::WaylandIdle(wl_display* display, IdleEvents events) : display_(display), events_(std::move(events)) {}

std::variant<std::monostate, std::unique_ptr<WaylandIdle>, std::string> WaylandIdle::Open(uint32_t seconds,
                                                                                         IdleEvents events) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return std::monostate{};
    // From here the object owns the connection, so each early return below also disconnects and
    // destroys what was bound so far.
    std::unique_ptr<WaylandIdle> idle(new WaylandIdle(display, std::move(events)));
    idle->registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(idle->registry_, &kRegistryListener, &idle->globals_);
    // Globals arrive as events after the registry is asked for. Without waiting for the round
    // trip, the seat and both protocols would still be null below.
    if (wl_display_roundtrip(display) < 0) return std::string("the Wayland compositor did not answer");
    const Globals& globals = idle->globals_;
    if (globals.seat == nullptr) return std::string("the Wayland compositor offers no seat");
    // The protocols count in milliseconds: 300 seconds become 300000. The product fits 32 bits up
    // to 4294967 seconds.
    const uint32_t timeout = seconds * 1000;
    if (globals.notifier != nullptr) {
        idle->notification_ = ext_idle_notifier_v1_get_idle_notification(globals.notifier, timeout, globals.seat);
        ext_idle_notification_v1_add_listener(idle->notification_, &kNotificationListener, &idle->events_);
    } else if (globals.kdeIdle != nullptr) {
        idle->kdeTimeout_ = org_kde_kwin_idle_get_idle_timeout(globals.kdeIdle, globals.seat, timeout);
        org_kde_kwin_idle_timeout_add_listener(idle->kdeTimeout_, &kKdeTimeoutListener, &idle->events_);
    } else {
        return std::string("the Wayland compositor offers no idle notification (ext-idle-notify-v1 or "
                           "org_kde_kwin_idle)");
    }
    // The request so far only sits in the client's buffer; unsent, it would bring no notice to
    // wake the notifier.
    if (wl_display_flush(display) < 0) return std::string("the Wayland compositor did not answer");
    idle->readable_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display), QSocketNotifier::Read);
    QObject::connect(idle->readable_.get(), &QSocketNotifier::activated, [raw = idle.get()] { raw->Dispatch(); });
    return idle;
}

void WaylandIdle::Dispatch() {
    // The descriptor is readable, so this reads without blocking.
    if (wl_display_dispatch(display_) < 0 || wl_display_flush(display_) < 0) {
        // A closed socket stays readable, so an enabled notifier would fire over and over and
        // report the loss each time.
        readable_->setEnabled(false);
        events_.gone();
    }
}

WaylandIdle::~WaylandIdle() {
    // The notifier goes before the descriptor it watches is closed, and the proxies before the
    // display they belong to. Those that Open never reached are still null and are skipped.
    readable_.reset();
    if (notification_) ext_idle_notification_v1_destroy(notification_);
    if (kdeTimeout_) org_kde_kwin_idle_timeout_release(kdeTimeout_);
    if (globals_.notifier) ext_idle_notifier_v1_destroy(globals_.notifier);
    if (globals_.kdeIdle) org_kde_kwin_idle_destroy(globals_.kdeIdle);
    if (globals_.seat) wl_seat_destroy(globals_.seat);
    if (registry_) wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

}  // namespace veltra
