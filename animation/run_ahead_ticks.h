#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "tick_source.h"

namespace veltra {

// A tick count that lets every other frame be drawn a wait ahead of its time,
// for a screen that can hold a frame back until its time itself: the program
// then wakes once for two frames. Until it is told to run ahead, it is the
// clock itself.
//
// Running ahead, a wait of at most kLongestLead milliseconds that follows a
// frame of its time is lent: the sleep returns at once, the count reads the
// tick slept to until the clock gets there, and the frame drawn meanwhile is
// to be held back by the screen for as long (TakeHold). The wait after that
// frame is slept in full. Whatever else returns, the frames drawn are sent
// before it: before every sleep, and whenever a wait is not lent.
class RunAheadTicks : public TickSource {
public:
    // Input waits for the second frame of two: a wait longer than a frame of a
    // 50 Hz screen is not lent, as the input would wait that much longer.
    static constexpr int32_t kLongestLead = 20;

    explicit RunAheadTicks(TickSource& clock) : clock_(clock) {}

    // From now on, lends waits; `send` sends the frames drawn.
    void RunAhead(std::function<void()> send) { send_ = std::move(send); }

    uint32_t GetTickCount() override;
    void SleepUntil(uint32_t tick) override;

    // How many milliseconds the screen is to hold back the frame drawn now:
    // the count's lead over the clock, for the frame after a lent wait, asked
    // once; 0 for any other frame.
    uint32_t TakeHold();
    // Whether the frame drawn now may wait until the next wait to be sent: a
    // frame of its time, once waits are being lent.
    bool SendsLater() const { return send_ && lent_ && !ahead_; }

private:
    TickSource& clock_;
    std::function<void()> send_;  // empty until running ahead
    bool ahead_ = false;  // the count reads lentUntil_ until the clock gets there
    uint32_t lentUntil_ = 0;
    uint32_t hold_ = 0;
    bool lent_ = false;  // a wait has been lent, so waits are short enough
};

}  // namespace veltra
