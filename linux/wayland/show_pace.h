#pragma once

#include <chrono>
#include <optional>

namespace veltra {

// Which of the saver's frames are shown on Wayland: at most one each refresh
// of the outputs. At Speed 10 frames come faster than an output refreshes,
// and the compositor shows no more than one a refresh anyway, while each
// commit costs the saver the copy of what it touched into the other buffer
// and a buffer let go, which wakes Qt's Wayland threads. A frame not shown is
// shown with the next one that is, on every output at once, so that a solid
// across two outputs is the same frame on both.
class ShowPace {
public:
    using Clock = std::chrono::steady_clock;

    // Whether the frame drawn at `now` is shown, on outputs that refresh every `refresh`.
    bool ShowAt(Clock::time_point now, Clock::duration refresh) {
        if (shown_ && now - *shown_ < refresh) return false;
        shown_ = now;
        return true;
    }

private:
    std::optional<Clock::time_point> shown_;  // when the last frame shown was drawn
};

}  // namespace veltra
