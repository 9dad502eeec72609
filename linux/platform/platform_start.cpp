#include "platform_start.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "session_bus.h"

namespace veltra {

namespace {

// Qt's messages while it connects to the window system: held back, so that a
// failure shows one line of ours instead of Qt's several, and passed on
// unchanged when the connection succeeds.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

const char* EnvironmentOrNothing(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void HoldOrFail(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.emplace_back(type, message);
        return;
    }
    ReportNoWindowSystem();
    std::_Exit(1);
}

}  // namespace

void ReportNoWindowSystem() {
    std::fprintf(stderr, "veltra: no window system can be reached (DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\")\n",
                 EnvironmentOrNothing("DISPLAY"), EnvironmentOrNothing("WAYLAND_DISPLAY"));
}

std::unique_ptr<QApplication> StartPlatform(const char* programName) {
    // Qt keeps references to both for the application's lifetime.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName ? programName : "veltra"), nullptr};

    UseOnlyTheSessionBusThereIs();
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrFail);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::exchange(heldMessages, {}))
        qt_message_output(type, QMessageLogContext(), message);
    return application;
}

}  // namespace veltra
