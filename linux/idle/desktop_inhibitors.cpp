#include "desktop_inhibitors.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace veltra {

namespace {

struct DesktopService {
    const char* service;
    const char* path;
    const char* interface;
    const char* query;      // answers whether an inhibitor holds the screen
    QVariantList arguments;
    const char* changes[2];  // the signals that say the answer may differ
};

// Asked on every idle period, so the answer may not keep the watcher long.
constexpr int kQueryTimeoutMs = 2000;

const DesktopService& Service(int index) {
    static const DesktopService services[] = {
        // 8: the flag of inhibitors that keep the session from going idle.
        {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "IsInhibited",
         {QVariant::fromValue(8u)}, {"InhibitorAdded", "InhibitorRemoved"}},
        // 4: inhibitors of changes to the screen's settings, a screen saver's.
        {"org.kde.Solid.PowerManagement.PolicyAgent", "/org/kde/Solid/PowerManagement/PolicyAgent",
         "org.kde.Solid.PowerManagement.PolicyAgent", "HasInhibition", {QVariant::fromValue(4u)},
         {"InhibitionsChanged", nullptr}},
        {"org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
         "org.freedesktop.PowerManagement.Inhibit", "HasInhibit", {}, {"HasInhibitChanged", nullptr}},
    };
    return services[index];
}

constexpr int kServices = 3;

}  // namespace

DesktopInhibitors::DesktopInhibitors(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(bus) {
    for (int i = 0; i < kServices; ++i) {
        const DesktopService& desktop = Service(i);
        for (const char* change : desktop.changes) {
            if (change == nullptr) continue;
            bus_.connect(QString::fromLatin1(desktop.service), QString::fromLatin1(desktop.path),
                         QString::fromLatin1(desktop.interface), QString::fromLatin1(change), this,
                         SLOT(NoteChange()));
        }
    }
}

bool DesktopInhibitors::Hold() const {
    for (int i = 0; i < kServices; ++i) {
        const DesktopService& desktop = Service(i);
        const QString service = QString::fromLatin1(desktop.service);
        if (!bus_.interface()->isServiceRegistered(service)) continue;
        QDBusMessage query = QDBusMessage::createMethodCall(service, QString::fromLatin1(desktop.path),
                                                            QString::fromLatin1(desktop.interface),
                                                            QString::fromLatin1(desktop.query));
        query.setArguments(desktop.arguments);
        const QDBusReply<bool> held = bus_.call(query, QDBus::Block, kQueryTimeoutMs);
        if (held.isValid() && held.value()) return true;
    }
    return false;
}

void DesktopInhibitors::NoteChange() { emit Changed(); }

}  // namespace veltra
