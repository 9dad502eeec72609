#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "saver_window_host.h"
#include "tick_source.h"

namespace veltra {

class LoopTimer;

// The saver's loop on its own X connection: one ppoll on the connection,
// timed to the tick the next frame is due at, or to the next timer's; the
// server's events, each handed to one handler, between two frames and never
// during one. A frame's requests and the handlers' go out before each wait.
class X11EventLoop {
public:
    using EventHandler = std::function<void(const xcb_generic_event_t&)>;

    X11EventLoop(xcb_connection_t* connection, TickSource& ticks, EventHandler handler);

    // Frames from the loop's first pass on, then each when the last one said.
    void SetFrameHandler(SaverWindowHost::FrameHandler frame) { frame_ = std::move(frame); }
    // Runs until Quit, and returns its code; 1 when the connection is lost,
    // after one line on standard error.
    int Run();
    void Quit(int code = 0);

private:
    friend class LoopTimer;

    void FireDueTimers(uint32_t now);
    void HandleQueuedEvents();
    // Sleeps until an event comes or the tick count has moved on by `ticks`
    // (none: for as long as it takes).
    void WaitFor(std::optional<int32_t> ticks);

    xcb_connection_t* connection_;
    TickSource& ticks_;
    EventHandler handler_;
    SaverWindowHost::FrameHandler frame_;
    uint32_t frameDue_ = 0;
    std::vector<LoopTimer*> timers_;
    std::optional<int> quit_;
};

// A one-shot timer of the loop: `fire` runs once, when the tick count has
// come `milliseconds` (1 or more) past the moment it was started.
class LoopTimer {
public:
    LoopTimer(X11EventLoop& loop, std::function<void()> fire);
    ~LoopTimer();
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;

    void Start(uint32_t milliseconds);
    void Stop() { due_.reset(); }
    bool Active() const { return due_.has_value(); }

private:
    friend class X11EventLoop;

    X11EventLoop& loop_;
    std::function<void()> fire_;
    std::optional<uint32_t> due_;
};

}  // namespace veltra
