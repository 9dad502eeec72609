/*
 * Tries the idle sources in a fixed order and brings their differing results to one type, a source
 * or an error text. A missing Mutter monitor falls through to the next source, whereas the choice
 * between Wayland and X11 is made from the environment and is final.
 */
#include "idle_source_choice.h"

#include <cstdlib>

#include "mutter_idle_monitor.h"
#include "wayland_idle.h"
#include "x11_idle_alarm.h"

namespace veltra {

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to the empty string counts as unset.
    return value != nullptr && *value != '\0';
}

using Choice = std::variant<std::unique_ptr<IdleSource>, std::string>;

// What a source's Open() gave: the source, its error, or `unreached` when
// there was no display of its kind at all.
template <typename Opened>
Choice Chosen(Opened opened, const char* unreached) {
    if (auto* error = std::get_if<std::string>(&opened)) return *error;
    // Taken by index, since each source has its own pointer type; ownership moves to the base
    // pointer.
    if (auto* source = std::get_if<1>(&opened)) return std::unique_ptr<IdleSource>(std::move(*source));
    return std::string(unreached);
}

}  // namespace

Choice ChooseIdleSource(QDBusConnection bus, uint32_t seconds, const IdleEvents& events) {
    if (auto mutter = MutterIdleMonitor::Open(bus, seconds, events)) return std::unique_ptr<IdleSource>(std::move(mutter));
    // Once either is set, a failure here is returned and X11 is not tried.
    if (Set("WAYLAND_DISPLAY") || Set("WAYLAND_SOCKET"))
        return Chosen(WaylandIdle::Open(seconds, events), "no Wayland compositor is reached at WAYLAND_DISPLAY");
    return Chosen(X11IdleAlarm::Open(seconds, events),
                  "no idle source: neither GNOME's idle monitor nor a Wayland compositor nor an X server is reached");
}

}  // namespace veltra
