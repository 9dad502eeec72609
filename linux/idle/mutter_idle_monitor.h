#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <cstdint>
#include <memory>

#include "idle_source.h"

namespace veltra {

// GNOME's idle time, on X11 and Wayland alike: Mutter's idle monitor on the
// session bus, with one idle watch for the idle time and, once it has fired, a
// one-shot watch for the user's next input.
class MutterIdleMonitor : public QObject, public IdleSource {
    Q_OBJECT

public:
    // Nothing when no idle monitor is on the bus or it refuses the watch.
    static std::unique_ptr<MutterIdleMonitor> Open(QDBusConnection bus, uint32_t seconds, IdleEvents events);

private slots:
    void WatchFired(uint id);

private:
    MutterIdleMonitor(QDBusConnection bus, IdleEvents events);
    bool AddWatch(const char* method, const QVariantList& arguments, uint& id);

    QDBusConnection bus_;
    IdleEvents events_;
    QDBusServiceWatcher mutter_;
    uint idleWatch_ = 0;
    uint activeWatch_ = 0;
};

}  // namespace veltra
