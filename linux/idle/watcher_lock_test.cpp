/*
 * Takes real locks in the test process and reads the display's key under changed environment
 * variables. Both tests go through the public interface alone, and the lock test needs its first
 * lock alive while the others are tried.
 */
#include "watcher_lock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace veltra {
namespace {

TEST(WatcherLock, OneWatcherPerDisplay) {
    // The process id keeps test runs at the same time apart, since abstract socket names are
    // shared across processes.
    const std::string display = "test:" + std::to_string(getpid());
    {
        const WatcherLock first(display);
        EXPECT_FALSE(first.AnotherWatcherRuns());
        EXPECT_TRUE(WatcherLock(display).AnotherWatcherRuns());
        // The probe before this one still waits, unaccepted, in the first lock's queue; a further
        // one must get through all the same.
        EXPECT_TRUE(WatcherLock(display).AnotherWatcherRuns()) << "asked again";
        EXPECT_FALSE(WatcherLock(display + "-other").AnotherWatcherRuns());
    }
    EXPECT_FALSE(WatcherLock(display).AnotherWatcherRuns()) << "free once the first has ended";
}

TEST(WatcherLock, TheDisplayIsWaylandsSocketWhereSetElseXsWithoutTheScreen) {
    struct Case {
        const char* wayland;
        const char* runtime;
        const char* x11;
        const char* display;
    };
    const Case cases[] = {
        {"wayland-1", "/run/user/1000", ":0", "wayland:/run/user/1000/wayland-1"},
        {"/tmp/compositor/wayland-0", "/run/user/1000", nullptr, "wayland:/tmp/compositor/wayland-0"},
        {"wayland-1", nullptr, nullptr, "wayland:wayland-1"},
        {nullptr, "/run/user/1000", ":0", "x11::0"},
        {"", nullptr, ":0.1", "x11::0"},
        {nullptr, nullptr, "host.example:10.0", "x11:host.example:10"},
        {nullptr, nullptr, nullptr, "x11:"},
    };
    // A null unsets the variable, which the cases keep apart from setting it empty.
    const auto set = [](const char* variable, const char* value) {
        value ? setenv(variable, value, 1) : unsetenv(variable);
    };
    for (const Case& test : cases) {
        set("WAYLAND_DISPLAY", test.wayland);
        set("XDG_RUNTIME_DIR", test.runtime);
        set("DISPLAY", test.x11);
        EXPECT_EQ(WatcherLock::CurrentDisplay(), test.display);
    }
}

}  // namespace
}  // namespace veltra
