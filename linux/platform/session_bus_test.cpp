/*
 * Runs UseOnlyTheSessionBusThereIs against temporary runtime directories and compares the bus
 * address it leaves in the environment. Both variables are put in place before the call, because
 * the function reads them at that moment.
 */
#include "session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "scoped_environment.h"

namespace veltra {
namespace {

namespace fs = std::filesystem;

// What a runtime directory holds under the name "bus".
enum class Bus { None, Socket, File };

// A runtime directory with that in it.
struct RuntimeDirectory {
    explicit RuntimeDirectory(Bus bus) {
        // mkdtemp writes the generated name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/veltra-bus-test.XXXXXX";
        path = mkdtemp(name);
        if (bus == Bus::File) std::ofstream(path / "bus") << "not a socket";
        if (bus != Bus::Socket) return;
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and its last byte is never copied to, so the path stays
        // null-terminated.
        std::strncpy(address.sun_path, (path / "bus").c_str(), sizeof(address.sun_path) - 1);
        // Binding creates the socket file. Nothing has to listen on it, since the code under test
        // looks only at the file's type and does not connect.
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
    // Closing a bound Unix socket leaves its file behind; removing the directory with its contents
    // clears that too.
    ~RuntimeDirectory() {
        if (socket_ >= 0) close(socket_);
        fs::remove_all(path);
    }
    fs::path path;
    int socket_ = -1;
};

TEST(SessionBus, AnAddressStaysTheDesktopsBusIsTakenAndWithoutOneNoneIsStarted) {
    struct Case {
        const char* name;
        std::optional<std::string> address;
        Bus bus;
        std::string expected;  // "$RUNTIME" stands for the runtime directory
    };
    // The bus beside a given address shows that the address wins, and the plain file shows that
    // the name "bus" alone is not enough.
    const Case cases[] = {
        {"an address given", "unix:path=/run/user/1000/bus", Bus::None, "unix:path=/run/user/1000/bus"},
        {"an address given, a bus beside it", "tcp:host=localhost", Bus::Socket, "tcp:host=localhost"},
        {"no address, the user session's bus", std::nullopt, Bus::Socket, "unix:path=$RUNTIME/bus"},
        {"an empty address, the user session's bus", "", Bus::Socket, "unix:path=$RUNTIME/bus"},
        {"no address and no bus", std::nullopt, Bus::None, "disabled:"},
        {"no address, a file named bus", std::nullopt, Bus::File, "disabled:"},
    };
    for (const Case& c : cases) {
        const RuntimeDirectory runtime(c.bus);
        const ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime.path.string());
        const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", c.address);
        UseOnlyTheSessionBusThereIs();
        std::string expected = c.expected;
        // The directory's name is known only once it has been made, so it is filled in here; 8 is
        // the length of "$RUNTIME".
        if (const auto at = expected.find("$RUNTIME"); at != std::string::npos)
            expected.replace(at, 8, runtime.path.string());
        EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), expected.c_str()) << c.name;
    }
}

}  // namespace
}  // namespace veltra
