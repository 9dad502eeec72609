#pragma once

#include <QSocketNotifier>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "idle_source.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace veltra {

// The compositor's own idle time on Wayland: ext-idle-notify-v1 where it is
// offered, else KDE's idle protocol (KWin 5.27, sway 1.7). The compositor
// holds the notice back while a client inhibits idling.
class WaylandIdle : public IdleSource {
public:
    // Nothing when no Wayland compositor is reached; an error when one is,
    // but it offers neither protocol.
    static std::variant<std::monostate, std::unique_ptr<WaylandIdle>, std::string> Open(uint32_t seconds,
                                                                                       IdleEvents events);
    ~WaylandIdle() override;

    // Used as the listeners' data, so they must be reachable from C.
    struct Globals {
        wl_seat* seat = nullptr;
        ext_idle_notifier_v1* notifier = nullptr;
        org_kde_kwin_idle* kdeIdle = nullptr;
    };

private:
    WaylandIdle(wl_display* display, IdleEvents events);
    void Dispatch();

    wl_display* display_;
    IdleEvents events_;
    wl_registry* registry_ = nullptr;
    Globals globals_;
    ext_idle_notification_v1* notification_ = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout_ = nullptr;
    std::unique_ptr<QSocketNotifier> readable_;
};

}  // namespace veltra
