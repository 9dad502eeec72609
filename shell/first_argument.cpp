/*
 * Joins the arguments into one text, cuts it at bytes of value 32 or less, and picks the start
 * mode from the first argument. The views returned point into the caller's text, which must
 * outlive them.
 */
#include "first_argument.h"

namespace veltra {

namespace {

// Blanks, tabs and every other control byte separate arguments; 0 ends the text.
bool Separates(char c) { return static_cast<unsigned char>(c) <= 32; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string CommandLineText(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

std::string_view FirstArgument(std::string_view commandLine) {
    std::size_t begin = 0;
    // Separates also accepts 0, so it is tested apart: skipping past it would return text from
    // beyond the end.
    while (begin < commandLine.size() && commandLine[begin] != '\0' && Separates(commandLine[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < commandLine.size() && !Separates(commandLine[end])) ++end;
    return commandLine.substr(begin, end - begin);
}

std::vector<std::string_view> ArgumentsOf(std::string_view commandLine) {
    std::vector<std::string_view> arguments;
    for (;;) {
        const std::string_view argument = FirstArgument(commandLine);
        if (argument.empty()) return arguments;
        arguments.push_back(argument);
        // The distance counts skipped separators too: " /s 5" loses 3 bytes and leaves " 5".
        commandLine.remove_prefix(static_cast<std::size_t>(argument.data() + argument.size() - commandLine.data()));
    }
}

std::string SwitchText(std::string_view firstArgument) {
    return (std::string(firstArgument) + "  ").substr(0, 2);
}

StartMode ModeOf(std::string_view switchText) {
    // at() throws on a text under two bytes, which SwitchText never returns.
    return AsciiUpper(switchText.at(1)) == 'C' ? StartMode::Configuration : StartMode::Saver;
}

}  // namespace veltra
