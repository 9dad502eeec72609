#pragma once

#include <QDBusConnection>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "idle_source.h"

namespace veltra {

// The session's own idle source, in this order: GNOME's idle monitor on the
// session bus (on X11 and Wayland alike), the Wayland compositor's idle
// notification, the X server's idle counter. Under Wayland never the X
// counter: Xwayland sees only the input of X clients. An error, in one line,
// when there is none.
std::variant<std::unique_ptr<IdleSource>, std::string> ChooseIdleSource(QDBusConnection bus, uint32_t seconds,
                                                                        const IdleEvents& events);

}  // namespace veltra
