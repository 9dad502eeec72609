#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QObject>

#include "inhibitor_list.h"

namespace veltra {

// org.freedesktop.ScreenSaver on the session bus, where no desktop serves it:
// the interface by which players and browsers keep a screen saver away while
// a film plays. Offered on both object paths that programs use, and given up
// to a desktop's own service that asks for the name.
class ScreenSaverService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Asks for the name, queued behind an owner there is, and serves it
    // whenever the bus gives it.
    explicit ScreenSaverService(QDBusConnection bus, QObject* parent = nullptr);

    bool Holds() const { return !inhibitors_.Empty(); }

public slots:
    uint Inhibit(const QString& application, const QString& reason);
    void UnInhibit(uint cookie);
    void SimulateUserActivity();

signals:
    void HoldChanged();
    void ActivitySimulated();

private:
    void OwnerLeft(const QString& owner);

    QDBusConnection bus_;
    QDBusServiceWatcher owners_;
    InhibitorList inhibitors_;
};

}  // namespace veltra
