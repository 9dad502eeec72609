#pragma once

#include <QAbstractEventDispatcher>
#include <atomic>
#include <chrono>
#include <vector>

namespace veltra {

// The window system's own event dispatcher, behind one that notes whether a
// pass over the pending events can find anything, so that the saver's loop
// makes that pass only then, rather than once between every two frames. A
// pass finds something after a wake-up (every posted event, every batch of
// events from the window system and every window-system event asks for one),
// when a timer has come due, or while a socket notifier is registered; and it
// is made anyway at least every `kLongestSkip`, for sources of other libraries
// that share the dispatcher and are not Qt's to note. Everything else is
// passed on as it stands.
class WakeNotingDispatcher final : public QAbstractEventDispatcher {
public:
    // What another library's source (a theme's settings, say) may wait at most;
    // at 100 frames a second, a pass every 25 frames costs next to nothing.
    static constexpr std::chrono::milliseconds kLongestSkip{250};

    // Makes one the main thread's dispatcher; must run before Qt's application
    // object exists, which then takes it as its own.
    static void Install();
    // The main thread's dispatcher, if it is one of these.
    static WakeNotingDispatcher* Installed();

    // Whether a pass now may have anything to handle.
    bool MayHaveWork() const;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;
    void startingUp() override;
    void closingDown() override;

private:
    // The monotonic clock, read as the tick count reads it: the C++ library's
    // steady_clock is a call into that library, whose pages the frame would
    // touch for it alone.
    struct Clock {
        using time_point = std::chrono::steady_clock::time_point;
        static time_point now();
    };
    struct Timer {
        int id;
        QObject* object;
    };

    WakeNotingDispatcher() = default;
    ~WakeNotingDispatcher() override;
    // The platform's own, made on the main thread the first time it is needed
    // there: the platform exists only once Qt's application object has taken
    // this dispatcher.
    QAbstractEventDispatcher& Platform();
    // When the next pass must be made at the latest: the next timer's time, or
    // kLongestSkip after the last pass.
    void PlanNextPass();

    // Read by wake-ups from any thread, which can come before it is made.
    std::atomic<QAbstractEventDispatcher*> platform_{nullptr};
    std::atomic<bool> woken_{true};
    std::vector<Timer> timers_;
    int socketNotifiers_ = 0;
    Clock::time_point nextPassBy_{};
};

}  // namespace veltra
