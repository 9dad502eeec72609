// Input for the tests on mutter, which offers no virtual input protocol:
// a session of its RemoteDesktop D-Bus interface, held for as long as this
// program runs (mutter ends a session once its caller leaves the bus), driven
// by one command a line on standard input until it ends:
//
//   by DX DY          the pointer moved by DX, DY
//   press BUTTON      BUTTON (left, right or middle) goes down
//   release BUTTON    and up
//   key CODE          the key of Linux's code CODE goes down and up
//   down CODE         that key goes down and stays down
//   up CODE           and up
//
// It writes "ready" on standard output once the session has started, and
// each command's line once mutter has taken it, before it reads the next.
#include <linux/input-event-codes.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

// Sends one command; false when the line is no command or mutter refused it.
bool Send(QDBusInterface& session, const std::string& line) {
    static const std::map<std::string, int> buttons{{"left", BTN_LEFT}, {"right", BTN_RIGHT}, {"middle", BTN_MIDDLE}};
    std::istringstream words(line);
    std::string verb, rest;
    words >> verb;
    QDBusMessage answer;
    if (verb == "by") {
        double dx = 0, dy = 0;
        if (!(words >> dx >> dy)) return false;
        answer = session.call(QStringLiteral("NotifyPointerMotionRelative"), dx, dy);
    } else if (verb == "press" || verb == "release") {
        std::string name;
        words >> name;
        const auto button = buttons.find(name);
        if (button == buttons.end()) return false;
        answer = session.call(QStringLiteral("NotifyPointerButton"), button->second, verb == "press");
    } else if (verb == "key" || verb == "down" || verb == "up") {
        uint code = 0;
        if (!(words >> code)) return false;
        if (verb != "up") answer = session.call(QStringLiteral("NotifyKeyboardKeycode"), code, true);
        if (verb != "down" && answer.type() != QDBusMessage::ErrorMessage)
            answer = session.call(QStringLiteral("NotifyKeyboardKeycode"), code, false);
    } else {
        return false;
    }
    if (words >> rest) return false;
    if (answer.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "mutter_input: %s\n", qPrintable(answer.errorMessage()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QDBusInterface remoteDesktop(kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService);
    const QDBusReply<QDBusObjectPath> created = remoteDesktop.call(QStringLiteral("CreateSession"));
    if (!created.isValid()) {
        std::fprintf(stderr, "mutter_input: no session: %s\n", qPrintable(created.error().message()));
        return 1;
    }
    QDBusInterface session(kService, created.value().path(), kService + QStringLiteral(".Session"));
    const QDBusMessage started = session.call(QStringLiteral("Start"));
    if (started.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "mutter_input: the session did not start: %s\n", qPrintable(started.errorMessage()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        if (!Send(session, line)) {
            std::fprintf(stderr, "mutter_input: not done: \"%s\"\n", line.c_str());
            continue;
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    session.call(QStringLiteral("Stop"));
    return 0;
}
