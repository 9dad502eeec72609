#include "screen_saver_service.h"

#include <QDBusConnectionInterface>

namespace veltra {

namespace {

const QString kServiceName = QStringLiteral("org.freedesktop.ScreenSaver");

}  // namespace

ScreenSaverService::ScreenSaverService(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(bus), owners_(QString(), bus, QDBusServiceWatcher::WatchForUnregistration) {
    // Programs call either path; both are the one service.
    for (const char* path : {"/ScreenSaver", "/org/freedesktop/ScreenSaver"})
        bus_.registerObject(QString::fromLatin1(path), this, QDBusConnection::ExportAllSlots);
    bus_.interface()->registerService(kServiceName, QDBusConnectionInterface::QueueService,
                                      QDBusConnectionInterface::AllowReplacement);
    connect(&owners_, &QDBusServiceWatcher::serviceUnregistered, this, &ScreenSaverService::OwnerLeft);
}

uint ScreenSaverService::Inhibit(const QString& /*application*/, const QString& /*reason*/) {
    const QString owner = message().service();
    const bool first = inhibitors_.Empty();
    const bool watched = inhibitors_.Holds(owner.toStdString());
    const uint cookie = inhibitors_.Add(owner.toStdString());
    if (first) emit HoldChanged();
    if (!watched) {
        owners_.addWatchedService(owner);
        // A program that left between its call and the watch would otherwise
        // hold the saver back for ever. The bus answers in order, so once the
        // watch is asked for, this question sees what it would miss.
        if (!bus_.interface()->isServiceRegistered(owner)) OwnerLeft(owner);
    }
    return cookie;
}

void ScreenSaverService::UnInhibit(uint cookie) {
    const QString owner = message().service();
    if (!inhibitors_.Remove(cookie, owner.toStdString())) return;
    if (!inhibitors_.Holds(owner.toStdString())) owners_.removeWatchedService(owner);
    if (inhibitors_.Empty()) emit HoldChanged();
}

void ScreenSaverService::SimulateUserActivity() { emit ActivitySimulated(); }

void ScreenSaverService::OwnerLeft(const QString& owner) {
    owners_.removeWatchedService(owner);
    const bool held = !inhibitors_.Empty();
    inhibitors_.RemoveAllOf(owner.toStdString());
    if (held && inhibitors_.Empty()) emit HoldChanged();
}

}  // namespace veltra
