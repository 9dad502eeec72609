#pragma once

#include <xcb/sync.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace veltra {

// The X server's own clock in milliseconds, the SYNC extension's SERVERTIME
// counter, by which a client can have the server hold back its requests: a
// frame sent ahead of its time is then drawn at its time, without the
// program waking for it.
class X11ServerClock {
public:
    // The clock of the server of `connection`; none when the server has no
    // SYNC extension or no such counter.
    static std::optional<X11ServerClock> Find(xcb_connection_t* connection);

    // The server runs the requests sent after this one only once its clock
    // has moved on by `milliseconds` from the moment it reads this one.
    void HoldFor(uint32_t milliseconds) const;

private:
    X11ServerClock(xcb_connection_t* connection, xcb_sync_counter_t counter)
        : connection_(connection), counter_(counter) {}

    xcb_connection_t* connection_;
    xcb_sync_counter_t counter_;
};

}  // namespace veltra
