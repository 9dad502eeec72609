#pragma once

namespace veltra {

// When the watcher starts a saver. A saver starts once an idle period begins,
// unless something holds it back or one already runs; after that the session
// must be active and then idle again before the next one, so that a saver that
// is refused or crashes is not started again and again. A hold that ends
// while the session is idle counts as activity: the saver starts one idle
// time after it ended, unless the session is active first; so does a program's
// word that the user is active (a player that has no inhibitor), which the
// session's own idle time does not see.
class IdleRule {
public:
    // What the rule asks of the watcher.
    class Effects {
    public:
        virtual ~Effects() = default;
        virtual void StartSaver() = 0;
        // One idle time from now, OnDelayPassed() unless cancelled or armed again.
        virtual void ArmDelay() = 0;
        virtual void CancelDelay() = 0;
    };

    explicit IdleRule(Effects& effects) : effects_(effects) {}

    // The idle source: no input for the idle time, and input after that.
    void OnIdle();
    void OnActive();
    // Inhibitors: whether any holds the saver back now.
    void OnHeld(bool held);
    // A program asked for the idle time to start again, as input would.
    void OnActivitySimulated();
    void OnDelayPassed();
    void OnSaverEnded() { saverRuns_ = false; }

private:
    void StartIfDue();
    void RestartIdleTime();

    Effects& effects_;
    bool idle_ = false;
    bool spent_ = false;  // this idle period has had its chance to start a saver
    bool held_ = false;
    bool simulatedSinceInput_ = false;
    bool saverRuns_ = false;
};

}  // namespace veltra
