#include "session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace veltra {

void UseOnlyTheSessionBusThereIs() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return;
    // Where systemd's user session keeps the bus when no address is given.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        const std::string socket = std::string(runtime) + "/bus";
        struct stat status {};
        if (stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
            setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
            return;
        }
    }
    // An address of no known kind: asking for the bus fails at once, and
    // nothing is started.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace veltra
