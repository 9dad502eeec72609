#include "idle_watcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>

#include "desktop_inhibitors.h"
#include "idle_arguments.h"
#include "idle_rule.h"
#include "idle_source_choice.h"
#include "module_identity.h"
#include "saver_child.h"
#include "screen_saver_service.h"
#include "session_bus.h"
#include "single_instance.h"
#include "watcher_lock.h"

namespace veltra {

namespace {

// The saver's own lock is held by a saver started by hand or by the settings
// dialog: then the watcher starts none.
bool SaverLockHeld() {
    const SingleInstance probe;  // taken and let go at once when free
    return probe.AnotherInstanceRuns();
}

// The watcher's one loop: the idle source, the inhibitors and the saver it
// started feed the idle rule, which decides when a saver starts.
class Watcher : private IdleRule::Effects {
public:
    Watcher(QDBusConnection bus, uint32_t seconds) : rule_(*this), saver_([this] { rule_.OnSaverEnded(); }) {
        delay_.setSingleShot(true);
        // QTimer counts in an int: a longer idle time waits its longest.
        delay_.setInterval(std::chrono::milliseconds(std::min<int64_t>(int64_t{seconds} * 1000, INT_MAX)));
        QObject::connect(&delay_, &QTimer::timeout, [this] { rule_.OnDelayPassed(); });
        if (!bus.isConnected()) {
            std::fprintf(stderr, "%s: no session bus: no inhibitors are served or asked\n", kProgramName);
            return;
        }
        service_ = std::make_unique<ScreenSaverService>(bus);
        desktop_ = std::make_unique<DesktopInhibitors>(bus);
        QObject::connect(service_.get(), &ScreenSaverService::HoldChanged, [this] { rule_.OnHeld(Hold()); });
        QObject::connect(service_.get(), &ScreenSaverService::ActivitySimulated,
                         [this] { rule_.OnActivitySimulated(); });
        QObject::connect(desktop_.get(), &DesktopInhibitors::Changed, [this] { rule_.OnHeld(Hold()); });
    }

    IdleEvents Events() {
        return {[this] {
                    rule_.OnHeld(Hold());
                    rule_.OnIdle();
                },
                [this] { rule_.OnActive(); }, [] { QCoreApplication::exit(0); }};
    }

private:
    bool Hold() const { return service_ && (service_->Holds() || desktop_->Hold()); }

    void StartSaver() override {
        if (SaverLockHeld() || !saver_.Start()) rule_.OnSaverEnded();
    }
    void ArmDelay() override { delay_.start(); }
    void CancelDelay() override { delay_.stop(); }

    IdleRule rule_;
    SaverChild saver_;  // ended, if it runs, when the watcher ends
    QTimer delay_;
    std::unique_ptr<ScreenSaverService> service_;
    std::unique_ptr<DesktopInhibitors> desktop_;
};

}  // namespace

std::optional<int> RunIdleWatcherIfAsked(int argc, char** argv) {
    const auto asked = IdleArgumentsOf(argc, argv);
    if (!asked) return std::nullopt;
    if (const auto* error = std::get_if<std::string>(&*asked)) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, error->c_str());
        return 1;
    }
    const uint32_t seconds = std::get<IdleArguments>(*asked).seconds;

    const WatcherLock lock(WatcherLock::CurrentDisplay());
    if (lock.AnotherWatcherRuns()) {
        std::fprintf(stderr, "%s: a watcher already runs on this display\n", kProgramName);
        return 0;
    }

    UseOnlyTheSessionBusThereIs();
    // Qt gets the program's name alone, so that no argument turns on one of its options.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QCoreApplication application(qtArgc, qtArgv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher(bus, seconds);
    auto source = ChooseIdleSource(bus, seconds, watcher.Events());
    if (const auto* error = std::get_if<std::string>(&source)) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, error->c_str());
        return 1;
    }
    return QCoreApplication::exec();
}

}  // namespace veltra
