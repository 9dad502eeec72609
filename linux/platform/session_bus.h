#pragma once

namespace veltra {

// Points the process at the session bus the desktop has, or at none. Without
// an address, libdbus would start a bus of its own the first time Qt asks for
// one (for accessibility, say): a dbus-launch and a dbus-daemon that outlive
// the program. A session that has a bus keeps it, accessibility included.
void UseOnlyTheSessionBusThereIs();

}  // namespace veltra
