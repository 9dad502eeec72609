/*
 * Passes Qt's event dispatching on to the dispatcher that the platform plugin makes, and keeps
 * beside it what MayHaveWork() weighs: a wake-up flag, a count of socket notifiers and the time by
 * which a pass is due. A pass clears the flag, runs the platform's dispatcher, then works out the
 * next due time from the timers that remain. The flag and the pointer to the platform's dispatcher
 * are atomic because wakeUp() may come from another thread; the rest is plain data and must stay
 * on the dispatcher's own thread.
 */
#include "wake_noting_dispatcher.h"

#include <QCoreApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <qpa/qplatformintegration.h>

#include "every_frame.h"
#include "tick_count.h"

namespace veltra {

void WakeNotingDispatcher::Install() { QCoreApplication::setEventDispatcher(new WakeNotingDispatcher); }

WakeNotingDispatcher* WakeNotingDispatcher::Installed() {
    // The cast gives null both when no dispatcher is set and when it is of another class.
    return dynamic_cast<WakeNotingDispatcher*>(QCoreApplication::eventDispatcher());
}

// Emptied before the delete, so that a call arriving during the destruction finds null and not a
// half-destroyed object.
WakeNotingDispatcher::~WakeNotingDispatcher() { delete platform_.exchange(nullptr); }

QAbstractEventDispatcher& WakeNotingDispatcher::Platform() {
    if (QAbstractEventDispatcher* made = platform_.load(std::memory_order_relaxed)) return *made;
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    if (!integration) qFatal("veltra: the event dispatcher was used before the window system was reached");
    QAbstractEventDispatcher* made = integration->createEventDispatcher();
    // Qt's Wayland connection flushes its requests on these.
    connect(made, &QAbstractEventDispatcher::aboutToBlock, this, &QAbstractEventDispatcher::aboutToBlock);
    connect(made, &QAbstractEventDispatcher::awake, this, &QAbstractEventDispatcher::awake);
    // Stored only once the signals are connected; the release pairs with the acquire in wakeUp(),
    // so another thread that sees the pointer sees a finished object.
    platform_.store(made, std::memory_order_release);
    return *made;
}

VELTRA_EVERY_FRAME WakeNotingDispatcher::Clock::time_point WakeNotingDispatcher::Clock::now() {
    return time_point(std::chrono::nanoseconds(MonotonicNanoseconds()));
}

VELTRA_EVERY_FRAME bool WakeNotingDispatcher::MayHaveWork() const {
    // The clock is read last, only when neither the flag nor a notifier has settled the answer.
    return woken_.load(std::memory_order_acquire) || socketNotifiers_ > 0 || Clock::now() >= nextPassBy_;
}

bool WakeNotingDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    // Taken down first, so that whatever arrives during the pass, an event that
    // a handler posts among it, is noted for the next.
    woken_.store(false, std::memory_order_release);
    const bool handled = Platform().processEvents(flags);
    // Planned after the pass, because its handlers may have started, stopped or restarted timers.
    PlanNextPass();
    return handled;
}

void WakeNotingDispatcher::PlanNextPass() {
    const Clock::time_point now = Clock::now();
    nextPassBy_ = now + kLongestSkip;
    for (const Timer& timer : timers_) {
        const int left = Platform().remainingTime(timer.id);
        // With 30 ms and 900 ms left the next pass is due in 30 ms; with 900 ms alone, in 250 ms.
        // Qt answers -1 for a timer it does not know, which is skipped.
        if (left >= 0) nextPassBy_ = std::min(nextPassBy_, now + std::chrono::milliseconds(left));
    }
}

void WakeNotingDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    Platform().registerSocketNotifier(notifier);
    ++socketNotifiers_;
}

void WakeNotingDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    Platform().unregisterSocketNotifier(notifier);
    --socketNotifiers_;
}

void WakeNotingDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) {
    Platform().registerTimer(timerId, interval, timerType, object);
    timers_.push_back({timerId, object});
    // A new timer can only bring the due time forward, so one started between two passes is not
    // left waiting for the next plan.
    nextPassBy_ = std::min(nextPassBy_, Clock::now() + std::chrono::milliseconds(interval));
}

bool WakeNotingDispatcher::unregisterTimer(int timerId) {
    // The due time is not moved back: a removed timer costs at most one early pass, which then
    // plans without it.
    std::erase_if(timers_, [timerId](const Timer& timer) { return timer.id == timerId; });
    return Platform().unregisterTimer(timerId);
}

bool WakeNotingDispatcher::unregisterTimers(QObject* object) {
    std::erase_if(timers_, [object](const Timer& timer) { return timer.object == object; });
    return Platform().unregisterTimers(object);
}

QList<QAbstractEventDispatcher::TimerInfo> WakeNotingDispatcher::registeredTimers(QObject* object) const {
    const QAbstractEventDispatcher* made = platform_.load(std::memory_order_relaxed);
    return made ? made->registeredTimers(object) : QList<TimerInfo>();
}

int WakeNotingDispatcher::remainingTime(int timerId) { return Platform().remainingTime(timerId); }

void WakeNotingDispatcher::wakeUp() {
    woken_.store(true, std::memory_order_release);
    // Before the platform's dispatcher is made, its first pass finds the events anyway.
    if (QAbstractEventDispatcher* made = platform_.load(std::memory_order_acquire)) made->wakeUp();
}

void WakeNotingDispatcher::interrupt() {
    woken_.store(true, std::memory_order_release);
    Platform().interrupt();
}

void WakeNotingDispatcher::startingUp() { Platform().startingUp(); }

void WakeNotingDispatcher::closingDown() {
    // Does not go through Platform(), which would make a dispatcher only to close it.
    if (QAbstractEventDispatcher* made = platform_.load(std::memory_order_relaxed)) made->closingDown();
}

}  // namespace veltra
