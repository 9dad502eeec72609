/*
 * Sorts the command line into three outcomes: nothing, the parsed seconds, or a one-line error.
 * Everything works on a single text: each argument is a view into it, and the end of one view is
 * where the search for the next begins. That is why "--idle 3" as one argument parses like
 * "--idle" and "3" as two.
 */
#include "idle_arguments.h"

#include <string_view>

#include "first_argument.h"

namespace veltra {

namespace {

// The argument after `argument` in the same command-line text, split as the
// first one is.
std::string_view NextArgument(std::string_view commandLine, std::string_view argument) {
    // Pointer arithmetic: `argument` must be a view into `commandLine` itself, not a copy of the
    // same characters.
    const auto end = static_cast<std::size_t>(argument.data() + argument.size() - commandLine.data());
    return FirstArgument(commandLine.substr(end));
}

std::optional<uint32_t> SecondsOf(std::string_view text) {
    if (text.empty() || text.size() > 7) return std::nullopt;  // kLongestIdleSeconds has 7 digits
    uint32_t seconds = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        // Cannot overflow: seven digits give at most 9999999. "42" goes 4, then 4 * 10 + 2.
        seconds = seconds * 10 + static_cast<uint32_t>(digit - '0');
    }
    if (seconds == 0 || seconds > kLongestIdleSeconds) return std::nullopt;
    return seconds;
}

}  // namespace

std::optional<std::variant<IdleArguments, std::string>> IdleArgumentsOf(int argc, const char* const* argv) {
    const std::string commandLine = CommandLineText(argc, argv);
    const std::string_view first = FirstArgument(commandLine);
    if (first != "--idle") return std::nullopt;
    IdleArguments arguments;
    const std::string_view seconds = NextArgument(commandLine, first);
    // A bare --idle keeps the default of 600.
    if (seconds.empty()) return arguments;
    const auto parsed = SecondsOf(seconds);
    if (!parsed)
        return "--idle takes a whole number of seconds from 1 to " + std::to_string(kLongestIdleSeconds) +
               ", not \"" + std::string(seconds) + "\"";
    if (const std::string_view extra = NextArgument(commandLine, seconds); !extra.empty())
        return "--idle takes one number of seconds; \"" + std::string(extra) + "\" is one too many";
    arguments.seconds = *parsed;
    return arguments;
}

}  // namespace veltra
