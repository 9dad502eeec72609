// The Windows program's start: the title, the one-instance rule, the mode that
// the first argument chooses, one form, and the message loop until it closes.

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "dpi_awareness.h"
#include "first_argument.h"
#include "instance_mutex.h"
#include "module_identity.h"
#include "settings_options.h"
#include "switch_window.h"
#include "wide_text.h"
#include "win32.h"
#include "win_application.h"
#include "win_conf_form.h"
#include "win_main_form.h"
#include "win_tick_source.h"

namespace veltra {
namespace {

// Creates the form, runs its creation handler and the message loop. A form
// whose window could not be made at all has nothing to run: the error box
// says so, and the program ends with exit code 1. (What the system says then
// of the failure is not to be relied on; a hook that refused the window, say,
// leaves whatever error came before.)
template <class Form>
int RunForm(WinApplication& application, Form& form) {
    if (!form.Window()) {
        application.HandleException(std::runtime_error("ウィンドウを作成できません"), nullptr);
        return 1;
    }
    application.RunGuarded(form.Window(), [&] { form.FormCreate(); });
    return application.Run(form.Window());
}

int Start(std::string_view commandLine) {
    WinApplication application;
    application.SetTitle(WideText(kApplicationTitle));

    const StartMode mode = ModeOf(SwitchText(FirstArgument(commandLine)));
    // The small preview on Windows' screen-saver settings, inside their window.
    // Covering the screen there would put the saver over the settings every
    // time they open. A preview runs beside any other start, as a run in a
    // host's window does on Linux. "/p" without a window named runs the saver;
    // a window named that is gone (settings closed as fast as they opened)
    // leaves the preview nothing to do.
    const std::optional<HWND> previewNamed =
        mode == StartMode::Saver && AsksForPreview(commandLine) ? SwitchHandle(commandLine) : std::nullopt;
    const HWND previewParent = previewNamed && IsWindow(*previewNamed) ? *previewNamed : nullptr;
    if (previewNamed && !previewParent) return 0;

    if (mode == StartMode::Saver) {
        const auto overrides = SettingsOptionsOf(ArgumentsOf(commandLine));
        if (const auto* error = std::get_if<std::string>(&overrides)) {
            std::fprintf(stderr, "veltra: %s\n", error->c_str());
            return 1;
        }
        SetRunOverrides(std::get<SettingsOverrides>(overrides));
    }

    // Held until the program ends, past the destruction of the form.
    std::optional<InstanceMutex> instance;
    if (!previewParent && instance.emplace().AnotherInstanceRuns()) return 0;

    if (mode == StartMode::Configuration) {
        // Laid out once, for the system's DPI; it handles no change of DPI.
        MakeLaterWindowsSystemDpiAware();
        WinConfForm form(application, SwitchWindow(commandLine));
        return RunForm(application, form);
    }
    WinTickSource ticks;
    WinMainForm form(application, ticks, previewParent);
    return RunForm(application, form);
}

}  // namespace
}  // namespace veltra

// The command line as Windows hands it over, without the program's name: the
// bytes of the system's code page, which the argument rule reads as bytes.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    return veltra::Start(commandLine ? commandLine : "");
}
