#pragma once

#include <QDBusConnection>
#include <QObject>

namespace veltra {

// The inhibitors that the desktop keeps itself, where it has a service for
// them: GNOME's session manager, KDE's power management and Xfce's power
// manager. Players that inhibit through the desktop's own screen-saver
// service land there.
class DesktopInhibitors : public QObject {
    Q_OBJECT

public:
    explicit DesktopInhibitors(QDBusConnection bus, QObject* parent = nullptr);

    // Asks each of those services that is on the bus now; none is started.
    bool Hold() const;

signals:
    // One of them says its inhibitors changed: Hold() may answer otherwise.
    void Changed();

private slots:
    void NoteChange();

private:
    QDBusConnection bus_;
};

}  // namespace veltra
