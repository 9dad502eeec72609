// The program's start: the one-instance rule, the mode that the first
// argument chooses, where the saver draws and on which window system, and for
// the dialog Qt's application, its one form and its message loop.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "application.h"
#include "config_form.h"
#include "first_argument.h"
#include "help_and_version.h"
#include "idle_watcher.h"
#include "module_identity.h"
#include "platform_start.h"
#include "saver_placement.h"
#include "settings_options.h"
#include "single_instance.h"
#include "termination_signals.h"
#include "wayland_saver.h"
#include "x11_saver.h"

namespace veltra {
namespace {

// Where Qt would run on Wayland: a compositor named, and no other platform
// asked of Qt. The saver's own window then goes there; a host's window is
// X11's.
bool OnWayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* socket = std::getenv("WAYLAND_SOCKET");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return ((display && *display) || (socket && *socket)) &&
           (!platform || !*platform || std::string_view(platform).starts_with("wayland"));
}

// The error report of a saver that cannot go on: once its window is gone, the
// error box, on Qt.
int ReportSaverError(const std::exception& error, const char* programName) {
    const auto platform = StartPlatform(programName);
    Application application;
    application.SetTitle(QString::fromUtf8(kApplicationTitle));
    application.HandleException(error);
    return 1;
}

// The saver, on a connection of its own to the window system: Wayland's where
// a compositor is named and the saver has its own window, else X11's.
int RunSaver(const SaverPlacement& placement, const char* programName) {
    try {
        const bool own = placement.kind == SaverPlacement::Kind::OwnWindow;
        if (own && OnWayland())
            if (const auto code = WaylandSaver::Run()) return *code;
        if (const auto code = X11Saver::Run(placement)) return *code;
        if (own) {
            ReportNoWindowSystem();
        } else {
            const char* display = std::getenv("DISPLAY");
            std::fprintf(stderr, "veltra: a host's window needs an X11 display, and none can be reached (DISPLAY=\"%s\")\n",
                         display ? display : "");
        }
        return 1;
    } catch (const std::exception& error) {
        return ReportSaverError(error, programName);
    }
}

int Start(int argc, char** argv) {
    if (const auto answered = AnswerHelpOrVersion(argc, argv)) return *answered;
    if (const auto watched = RunIdleWatcherIfAsked(argc, argv)) return *watched;
    const StartMode mode = ModeOf(SwitchText(FirstArgument(CommandLineText(argc, argv))));
    SaverPlacement placement;
    if (mode == StartMode::Saver) {
        const auto asked = PlacementOf(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
        if (const auto* error = std::get_if<std::string>(&asked)) {
            std::fprintf(stderr, "veltra: %s\n", error->c_str());
            return 1;
        }
        placement = std::get<SaverPlacement>(asked);
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        const auto overrides = SettingsOptionsOf(arguments);
        if (const auto* error = std::get_if<std::string>(&overrides)) {
            std::fprintf(stderr, "veltra: %s\n", error->c_str());
            return 1;
        }
        SetRunOverrides(std::get<SettingsOverrides>(overrides));
        EndOnTerminationSignals();
    }

    // Held until the process ends, past the destruction of the form. Asked
    // before the window system is reached, so that a refused start touches
    // nothing at all, a missing display included. A saver in a foreign window
    // takes no part: a screen saver may run one on every monitor, and its
    // preview beside the settings dialog.
    static std::optional<SingleInstance> instance;
    if (placement.kind == SaverPlacement::Kind::OwnWindow) {
        instance.emplace();
        if (instance->AnotherInstanceRuns()) return 0;
    }

    if (mode == StartMode::Saver) return RunSaver(placement, argc > 0 ? argv[0] : nullptr);

    const auto platform = StartPlatform(argc > 0 ? argv[0] : nullptr);
    Application application;
    application.SetTitle(QString::fromUtf8(kApplicationTitle));
    try {
        application.CreateForm<QtConfForm>();
    } catch (const std::exception& error) {
        // The form could not be built at all; there is nothing to run.
        application.HandleException(error);
        return 1;
    }
    return application.Run();
}

}  // namespace
}  // namespace veltra

int main(int argc, char** argv) { return veltra::Start(argc, argv); }
