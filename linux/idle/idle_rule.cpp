#include "idle_rule.h"

namespace veltra {

void IdleRule::OnIdle() {
    idle_ = true;
    if (simulatedSinceInput_ && !held_) {
        simulatedSinceInput_ = false;
        RestartIdleTime();
        return;
    }
    StartIfDue();
}

void IdleRule::OnActive() {
    idle_ = false;
    spent_ = false;
    simulatedSinceInput_ = false;
    effects_.CancelDelay();
}

void IdleRule::OnHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (held)
        effects_.CancelDelay();
    else
        RestartIdleTime();
}

void IdleRule::OnActivitySimulated() {
    if (held_) return;
    if (idle_)
        RestartIdleTime();
    else
        simulatedSinceInput_ = true;
}

void IdleRule::OnDelayPassed() { StartIfDue(); }

void IdleRule::RestartIdleTime() {
    if (idle_ && !spent_) effects_.ArmDelay();
}

void IdleRule::StartIfDue() {
    if (!idle_ || spent_ || held_) return;
    // A saver already running (one the user moved the mouse over early, say)
    // has this idle period too.
    spent_ = true;
    if (saverRuns_) return;
    saverRuns_ = true;
    effects_.StartSaver();
}

}  // namespace veltra
