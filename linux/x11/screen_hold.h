#pragma once

#include <xcb/xcb.h>

#include <cstdint>

#include "x11_display.h"
#include "x11_event_loop.h"

namespace veltra {

// Holds the screen for the saver's own full-screen window while it is shown: the
// window stays above every other window, taking its place on top again whenever
// another window appears or moves in the stack, and it holds the keyboard and
// the pointer, so that a window that opens meanwhile takes neither the view nor
// the input. When another program holds the keyboard or the pointer, the hold
// tries again for about a second and then goes on without it; from then on the
// window takes the keyboard focus, and tries once more to hold what it lacks,
// each time it comes back on top. Everything held is released when the hold ends.
//
// The X server tells of every window that is mapped, restacked, moved or
// resized beside this one, whether or not a compositing manager shows the
// windows (which would count every window as uncovered): between two of them
// the hold asks nothing of the server and wakes nobody.
//
// For an override-redirect window, which no window manager stacks.
class ScreenHold {
public:
    // Begins at once: for a window on the screen (mapped and exposed). The
    // pointer shows as the window's own pointer while it is held.
    ScreenHold(const X11Display& display, X11EventLoop& loop, xcb_window_t window);
    ~ScreenHold();
    ScreenHold(const ScreenHold&) = delete;
    ScreenHold& operator=(const ScreenHold&) = delete;

    // Every event of the connection; the hold takes what tells of the windows beside its own.
    void Handle(const xcb_generic_event_t& event);

private:
    void TryToHold();
    void RetryOrGiveUp();
    void WatchSiblings();
    void SiblingChanged();
    void ComeBackOnTop();
    void Raise();
    void TakeFocus();

    const X11Display& display_;
    xcb_connection_t* connection_;
    xcb_window_t window_;
    bool keyboardHeld_ = false;
    bool pointerHeld_ = false;
    LoopTimer retry_;
    uint32_t triedFor_ = 0;  // milliseconds of retries so far
    // Two programs that each keep their window on top would trade places as
    // fast as the server lets them; this one comes back at most ten times a second.
    LoopTimer backOnTopPause_;
    bool changedDuringPause_ = false;
    bool hearsSiblings_ = false;  // because the hold asked, and only then
};

}  // namespace veltra
