/*
 * Turns a first argument that asks for the usage or the version into text and prints it.
 * AnswerHelpOrVersion works out the settings path and hands it with the arguments to
 * HelpOrVersionText, which builds the text or returns nothing. Only a text is written out, and
 * whether that succeeded becomes the exit code; for any other command line nothing is printed.
 */
#include "help_and_version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "config_directory.h"
#include "first_argument.h"
#include "module_identity.h"
#include "saver_settings.h"

namespace veltra {

namespace {

std::string Usage(const std::filesystem::path& settingsFile) {
    const std::string program = kProgramName;
    // An empty path means that no settings location is known; the usage then shows the bare file
    // name.
    const std::string where = settingsFile.empty() ? std::string(kSettingsFileName) : settingsFile.string();
    return "Usage: " + program + " [SWITCH] [--root | --window-id ID] [--speed N ...]\n"
           "       " + program + " --idle [SECONDS]\n"
           "       " + program + " --help | --version\n"
           "\n" +
           kApplicationTitle + ": a turning wire-frame dodecahedron on a black screen.\n"
           "\n"
           "The second character of the first argument chooses what runs:\n"
           "  /c  -c  /c:N     c or C: the settings dialog\n"
           "  /s  or nothing   anything else: the saver, over every monitor\n"
           "\n"
           "Where the saver draws, for screen-saver hosts (anywhere on the line):\n"
           "  --window-id ID   in the window ID, decimal or hexadecimal after 0x\n"
           "  --root           in the root window\n"
           "  Without --window-id, a window that XSCREENSAVER_WINDOW names comes first.\n"
           "\n"
           "Settings for this run only, in place of the file's (saver, anywhere):\n"
           "  --dx N  --dy N  --dt1 N  --dt2 N  --speed N  --interval N\n"
           "\n"
           "  --idle [SECONDS] stay, and start the saver when the session has had no\n"
           "                   input for SECONDS (600 unless given)\n"
           "  --help           print this text\n"
           "  --version        print the version\n"
           "\n"
           "Settings: " + where + "\n"
           "  (in $XDG_CONFIG_HOME, else in ~/.config); \"" + program + " /c\" edits them.\n"
           "More in \"man " + program + "\".\n";
}

}  // namespace

std::optional<std::string> HelpOrVersionText(int argc, const char* const* argv,
                                             const std::filesystem::path& settingsFile) {
    // Kept in a named string because `first` is only a view, which must not outlast the characters
    // it points to.
    const std::string commandLine = CommandLineText(argc, argv);
    const std::string_view first = FirstArgument(commandLine);
    if (first == "--help") return Usage(settingsFile);
    if (first == "--version")
        return std::string(kProgramName) + " (" + kApplicationTitle + ") " + kModuleVersion + "\n";
    return std::nullopt;
}

std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv) {
    const std::filesystem::path directory = ConfigDirectory();
    // A missing directory stays an empty path, which is the sign Usage looks for.
    const auto text = HelpOrVersionText(argc, argv, directory.empty() ? directory : directory / kSettingsFileName);
    if (!text) return std::nullopt;
    // A full disk or a closed pipe shows only at the flush.
    if (std::fputs(text->c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        // Goes to standard error because standard output is what failed. The reason is looked up
        // while the arguments are evaluated, before fprintf itself can change errno.
        std::fprintf(stderr, "%s: the answer could not be written: %s\n", kProgramName, std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace veltra
