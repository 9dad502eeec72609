// The program's start: the title, the one-instance rule, the mode that the
// first argument chooses, one form, and the message loop until it closes.
#include <exception>

#include "application.h"
#include "config_form.h"
#include "first_argument.h"
#include "qt_main_form.h"
#include "module_identity.h"
#include "platform_start.h"
#include "single_instance.h"

namespace veltra {
namespace {

int Start(int argc, char** argv) {
    // Held until the process ends, past the destruction of the form. Asked
    // before the window system is reached, so that a refused start touches
    // nothing at all, a missing display included.
    static const SingleInstance instance;
    if (instance.AnotherInstanceRuns()) return 0;

    const auto platform = StartPlatform(argc > 0 ? argv[0] : nullptr);
    Application application;
    application.SetTitle(QString::fromUtf8(kApplicationTitle));

    const std::string switchText = SwitchText(FirstArgument(CommandLineText(argc, argv)));
    try {
        if (ModeOf(switchText) == StartMode::Configuration) {
            application.CreateForm<TConfForm>();
        } else {
            application.CreateForm<QtMainForm>();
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
