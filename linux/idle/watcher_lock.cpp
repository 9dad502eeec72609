#include "watcher_lock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace veltra {

namespace {

sockaddr_un AddressOf(const std::string& display, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string name = "veltra-idle-" + std::to_string(getuid()) + "-" + display;
    // The first byte stays 0: the abstract namespace.
    if (name.size() > sizeof address.sun_path - 1)
        name = "veltra-idle-" + std::to_string(getuid()) + "-#" + std::to_string(std::hash<std::string>{}(display));
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

// Whether the socket bound to that name belongs to a process of this user.
bool HeldByThisUser(const sockaddr_un& address, socklen_t length) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) return false;
    bool mine = false;
    if (connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        ucred peer{};
        socklen_t size = sizeof peer;
        mine = getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
    }
    close(probe);
    return mine;
}

}  // namespace

WatcherLock::WatcherLock(const std::string& display) {
    socklen_t length = 0;
    const sockaddr_un address = AddressOf(display, length);
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        // Listening, so that a second watcher can ask whose it is. Nothing
        // accepts: each asking leaves a connection in the queue until this
        // one ends, and the queue takes thousands.
        listen(fd_, SOMAXCONN);
        return;
    }
    const bool taken = errno == EADDRINUSE;
    close(fd_);
    fd_ = -1;
    anotherRuns_ = taken && HeldByThisUser(address, length);
}

WatcherLock::~WatcherLock() {
    if (fd_ >= 0) close(fd_);
}

std::string WatcherLock::CurrentDisplay() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && *wayland != '\0') {
        // A bare name is a socket in the runtime directory, as the client library finds it.
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (wayland[0] == '/' || runtime == nullptr) return std::string("wayland:") + wayland;
        return std::string("wayland:") + runtime + "/" + wayland;
    }
    const char* x11 = std::getenv("DISPLAY");
    std::string display = x11 != nullptr ? x11 : "";
    // ":0.1" is the display ":0" too.
    if (const auto colon = display.rfind(':'); colon != std::string::npos)
        if (const auto dot = display.find('.', colon); dot != std::string::npos) display.erase(dot);
    return "x11:" + display;
}

}  // namespace veltra
