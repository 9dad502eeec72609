#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace veltra {

// The answers to `--help` and `--version`, which every program on Linux
// gives, and which the first-argument rule alone would take for the saver.
// Only a first argument of exactly one of the two is a question; every other
// one chooses a mode as always (`--helpful` and `/s --help` run the saver).
// The usage names `settingsFile` as where the settings live.
std::optional<std::string> HelpOrVersionText(int argc, const char* const* argv,
                                             const std::filesystem::path& settingsFile);

// When the first argument is one of the two questions, prints the answer on
// standard output and gives the exit code: 0, or 1 when the answer could not
// be written. Nothing otherwise, and the program starts as the argument says.
std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv);

}  // namespace veltra
