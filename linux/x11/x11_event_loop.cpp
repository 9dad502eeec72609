/*
 * Runs frames, one-shot timers and X events in turn on the thread that calls Run, and sleeps in
 * ppoll between passes. A pass draws the frame if it is due, fires due timers, handles events
 * already read, flushes requests and waits for the nearest deadline or for input. Timers enter
 * themselves in the loop's list by pointer and read its tick source, so the loop must outlive
 * them.
 */
#include "x11_event_loop.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "tick_count.h"

namespace veltra {

X11EventLoop::X11EventLoop(xcb_connection_t* connection, TickSource& ticks, EventHandler handler)
    : connection_(connection), ticks_(ticks), handler_(std::move(handler)) {}

int X11EventLoop::Run() {
    frameDue_ = ticks_.GetTickCount();
    while (!quit_) {
        uint32_t now = ticks_.GetTickCount();
        if (frame_ && TicksSince(frameDue_, now) >= 0) {
            frameDue_ = frame_();
            // The frame took time, so timers and the wait are reckoned from a fresh reading.
            now = ticks_.GetTickCount();
        }
        FireDueTimers(now);
        HandleQueuedEvents();
        if (quit_) break;
        if (xcb_flush(connection_) <= 0 || xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "veltra: the connection to the X server was lost\n");
            return 1;
        }
        // Stays empty without a frame handler or a running timer, and the wait is then open-ended;
        // a frame due in 16 ms and a timer in 5 give 5.
        std::optional<int32_t> wait;
        if (frame_) wait = MillisecondsUntil(frameDue_, now);
        for (const LoopTimer* timer : timers_)
            if (timer->due_) wait = std::min(wait.value_or(INT32_MAX), MillisecondsUntil(*timer->due_, now));
        WaitFor(wait);
    }
    return *quit_;
}

void X11EventLoop::Quit(int code) {
    // The first code stands; later calls change nothing.
    if (!quit_) quit_ = code;
}

void X11EventLoop::FireDueTimers(uint32_t now) {
    // One at a time, each looked for anew: a timer may start or stop others
    // as it fires, or itself, always for later than now.
    for (;;) {
        const auto due = std::find_if(timers_.begin(), timers_.end(), [now](const LoopTimer* timer) {
            return timer->due_ && TicksSince(*timer->due_, now) >= 0;
        });
        if (due == timers_.end()) return;
        LoopTimer* timer = *due;
        // Cleared before firing, so that a Start from within fire_ is kept.
        timer->due_.reset();
        timer->fire_();
    }
}

void X11EventLoop::HandleQueuedEvents() {
    while (!quit_) {
        // Takes what xcb has already read from the socket, which ppoll would no longer report.
        xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_);
        if (!event) return;
        handler_(*event);
        std::free(event);
    }
}

void X11EventLoop::WaitFor(std::optional<int32_t> ticks) {
    const timespec timeout = TimeForTicks(ticks.value_or(0));
    pollfd connection{xcb_get_file_descriptor(connection_), POLLIN, 0};
    if (ppoll(&connection, 1, ticks ? &timeout : nullptr, nullptr) <= 0) return;
    // What came is read now, and its first event handled; the others wait
    // for the next pass, after the frame if one is due.
    xcb_generic_event_t* event = xcb_poll_for_event(connection_);
    // Null also when the connection broke, which Run finds at its next flush.
    if (!event) return;
    handler_(*event);
    std::free(event);
}

LoopTimer::LoopTimer(X11EventLoop& loop, std::function<void()> fire) : loop_(loop), fire_(std::move(fire)) {
    loop_.timers_.push_back(this);
}

LoopTimer::~LoopTimer() { std::erase(loop_.timers_, this); }

void LoopTimer::Start(uint32_t milliseconds) { due_ = loop_.ticks_.GetTickCount() + milliseconds; }

}  // namespace veltra
