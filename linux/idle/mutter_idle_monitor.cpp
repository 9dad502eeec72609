/*
 * Turns the firings of Mutter's watches into the idle, active and gone events. Open() subscribes
 * to the signal and adds the idle watch; from then on WatchFired() drives everything, comparing
 * each id with the two stored ones. Each idle firing arms a watch for input, and that one's firing
 * clears the way for the next.
 */
#include "mutter_idle_monitor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace veltra {

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

}  // namespace

MutterIdleMonitor::MutterIdleMonitor(QDBusConnection bus, IdleEvents events)
    : bus_(bus), events_(std::move(events)), mutter_(kService, bus, QDBusServiceWatcher::WatchForUnregistration) {
    // Mutter leaves the bus when the compositor ends.
    connect(&mutter_, &QDBusServiceWatcher::serviceUnregistered, this, [this] { events_.gone(); });
}

std::unique_ptr<MutterIdleMonitor> MutterIdleMonitor::Open(QDBusConnection bus, uint32_t seconds,
                                                           IdleEvents events) {
    // The connection is tested first because interface() is null on a bus that is not connected.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kService)) return nullptr;
    std::unique_ptr<MutterIdleMonitor> monitor(new MutterIdleMonitor(bus, std::move(events)));
    // Connected before the watch exists, so that no firing is missed.
    if (!bus.connect(kService, kPath, kInterface, QStringLiteral("WatchFired"), monitor.get(),
                     SLOT(WatchFired(uint))))
        return nullptr;
    // Widened to 64 bits before multiplying into milliseconds: 600 becomes 600000. On refusal
    // `monitor` is destroyed, which also drops the signal connection.
    if (!monitor->AddWatch("AddIdleWatch", {QVariant::fromValue(qulonglong(seconds) * 1000)}, monitor->idleWatch_))
        return nullptr;
    return monitor;
}

bool MutterIdleMonitor::AddWatch(const char* method, const QVariantList& arguments, uint& id) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QString::fromLatin1(method));
    call.setArguments(arguments);
    const QDBusReply<uint> reply = bus_.call(call);
    // On failure `id` keeps its old value, so a refused active watch stays 0.
    if (!reply.isValid()) return false;
    id = reply.value();
    return true;
}

void MutterIdleMonitor::WatchFired(uint id) {
    // 0 marks a watch that does not exist, so it must not match an unset `activeWatch_`.
    if (id == 0) return;
    if (id == idleWatch_) {
        // One-shot: it fires on the next input and is gone.
        if (activeWatch_ == 0 && !AddWatch("AddUserActiveWatch", {}, activeWatch_)) return events_.gone();
        // Reported only once the input watch is in place; otherwise the end of this idle period
        // would go unnoticed.
        events_.idle();
    } else if (id == activeWatch_) {
        // Cleared so that the next idle firing adds a new watch.
        activeWatch_ = 0;
        events_.active();
    }
}

}  // namespace veltra
