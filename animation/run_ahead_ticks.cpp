/*
 * Lends a wait by reporting its end early, then makes the next wait catch up with the real clock.
 */
#include "run_ahead_ticks.h"

#include "every_frame.h"

namespace veltra {

VELTRA_EVERY_FRAME uint32_t RunAheadTicks::GetTickCount() {
    const uint32_t now = clock_.GetTickCount();
    if (ahead_ && TicksSince(lentUntil_, now) >= 0) ahead_ = false;
    return ahead_ ? lentUntil_ : now;
}

VELTRA_EVERY_FRAME void RunAheadTicks::SleepUntil(uint32_t tick) {
    // While one wait is still lent, the next is slept, so the lead never grows beyond a single
    // wait.
    if (send_ && !ahead_) {
        const int32_t lead = TicksSince(clock_.GetTickCount(), tick);
        if (lead > 0 && lead <= kLongestLead) {
            ahead_ = lent_ = true;
            lentUntil_ = tick;
            hold_ = static_cast<uint32_t>(lead);
            return;
        }
    }
    if (send_) send_();
    clock_.SleepUntil(tick);
}

VELTRA_EVERY_FRAME uint32_t RunAheadTicks::TakeHold() {
    const uint32_t hold = hold_;
    hold_ = 0;
    return hold;
}

}  // namespace veltra
