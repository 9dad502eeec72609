#include "idle_source_choice.h"

#include <cstdlib>

#include "mutter_idle_monitor.h"
#include "wayland_idle.h"
#include "x11_idle_alarm.h"

namespace veltra {

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The source that Open() found, or its error; `fallBack` when there was no
// display of its kind at all.
template <typename Opened>
std::variant<std::unique_ptr<IdleSource>, std::string> Taken(Opened opened, bool& fallBack) {
    fallBack = false;
    if (auto* error = std::get_if<std::string>(&opened)) return *error;
    if (auto* source = std::get_if<1>(&opened)) return std::unique_ptr<IdleSource>(std::move(*source));
    fallBack = true;
    return std::string();
}

}  // namespace

std::variant<std::unique_ptr<IdleSource>, std::string> ChooseIdleSource(QDBusConnection bus, uint32_t seconds,
                                                                        const IdleEvents& events) {
    if (auto mutter = MutterIdleMonitor::Open(bus, seconds, events)) return std::unique_ptr<IdleSource>(std::move(mutter));
    bool fallBack = true;
    if (Set("WAYLAND_DISPLAY") || Set("WAYLAND_SOCKET")) {
        auto wayland = Taken(WaylandIdle::Open(seconds, events), fallBack);
        if (!fallBack) return wayland;
        return std::string("no Wayland compositor is reached at WAYLAND_DISPLAY");
    }
    auto x11 = Taken(X11IdleAlarm::Open(seconds, events), fallBack);
    if (!fallBack) return x11;
    return std::string("no idle source: neither GNOME's idle monitor nor a Wayland compositor nor an X server is reached");
}

}  // namespace veltra
