// The program's start: the title, the one-instance rule, the mode that the
// first argument chooses, where the saver draws, one form, and the message
// loop until it closes.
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
#include "foreign_window.h"
#include "module_identity.h"
#include "platform_start.h"
#include "x11_hosted_form.h"
#include "x11_main_form.h"
#include "saver_placement.h"
#include "settings_options.h"
#include "single_instance.h"
#include "termination_signals.h"
#include "x11_root_window.h"
#include "wayland_saver.h"

namespace veltra {
namespace {

// Where Qt would run on Wayland: a compositor named, and no other platform
// asked of Qt. The saver then runs there on a connection of its own, without
// Qt, which is for the dialog; a host's window is X11's, and goes to Qt.
bool OnWayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* socket = std::getenv("WAYLAND_SOCKET");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return ((display && *display) || (socket && *socket)) &&
           (!platform || !*platform || std::string_view(platform).starts_with("wayland"));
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

    if (placement.kind == SaverPlacement::Kind::OwnWindow && mode == StartMode::Saver && OnWayland())
        if (const auto code = WaylandSaver::Run()) return *code;

    const auto platform = StartPlatform(argc > 0 ? argv[0] : nullptr);
    std::unique_ptr<ForeignWindow> foreign;  // outlives the form drawn inside it
    Application application;
    application.SetTitle(QString::fromUtf8(kApplicationTitle));

    try {
        if (mode == StartMode::Configuration) {
            application.CreateForm<QtConfForm>();
        } else if (placement.kind == SaverPlacement::Kind::OwnWindow) {
            application.CreateForm<X11MainForm>();
        } else {
            auto opened = ForeignWindow::Open(placement.kind == SaverPlacement::Kind::RootWindow ? X11RootWindowId()
                                                                                              : placement.window);
            if (const auto* error = std::get_if<std::string>(&opened)) {
                std::fprintf(stderr, "veltra: %s\n", error->c_str());
                return 1;
            }
            foreign = std::move(std::get<std::unique_ptr<ForeignWindow>>(opened));
            application.CreateForm<X11HostedForm>(*foreign);
        }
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
