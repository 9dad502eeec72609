#pragma once

#include <string>

namespace veltra {

// The mark that a watcher runs for this user on this display: an abstract
// Unix socket whose name holds the user's id and the display's. The kernel
// frees it when the process ends, however it ends; no file is left, and its
// place depends on no environment but the display.
class WatcherLock {
public:
    explicit WatcherLock(const std::string& display);
    ~WatcherLock();
    WatcherLock(const WatcherLock&) = delete;
    WatcherLock& operator=(const WatcherLock&) = delete;

    // True when another watcher of this user holds the name. A name that
    // another user has taken counts as free: no one may keep this user's
    // watcher from running by squatting on it; this one then runs unguarded.
    bool AnotherWatcherRuns() const { return anotherRuns_; }

    // The display that the watcher's lock is for: the socket that
    // WAYLAND_DISPLAY names where that is set, else DISPLAY without its
    // screen number.
    static std::string CurrentDisplay();

private:
    int fd_ = -1;
    bool anotherRuns_ = false;
};

}  // namespace veltra
