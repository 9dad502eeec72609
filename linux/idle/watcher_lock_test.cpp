#include "watcher_lock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace veltra {
namespace {

TEST(WatcherLock, OneWatcherPerDisplay) {
    const std::string display = "test:" + std::to_string(getpid());
    {
        const WatcherLock first(display);
        EXPECT_FALSE(first.AnotherWatcherRuns());
        EXPECT_TRUE(WatcherLock(display).AnotherWatcherRuns());
        EXPECT_TRUE(WatcherLock(display).AnotherWatcherRuns()) << "asked again";
        EXPECT_FALSE(WatcherLock(display + "-other").AnotherWatcherRuns());
    }
    EXPECT_FALSE(WatcherLock(display).AnotherWatcherRuns()) << "free once the first has ended";
}

TEST(WatcherLock, TheDisplayIsWaylandsWhereSetElseXsWithoutTheScreen) {
    struct Case {
        const char* wayland;
        const char* x11;
        const char* display;
    };
    const Case cases[] = {
        {"wayland-1", ":0", "wayland:wayland-1"},
        {nullptr, ":0", "x11::0"},
        {"", ":0.1", "x11::0"},
        {nullptr, "host.example:10.0", "x11:host.example:10"},
        {nullptr, nullptr, "x11:"},
    };
    for (const Case& test : cases) {
        test.wayland ? setenv("WAYLAND_DISPLAY", test.wayland, 1) : unsetenv("WAYLAND_DISPLAY");
        test.x11 ? setenv("DISPLAY", test.x11, 1) : unsetenv("DISPLAY");
        EXPECT_EQ(WatcherLock::CurrentDisplay(), test.display);
    }
}

}  // namespace
}  // namespace veltra
