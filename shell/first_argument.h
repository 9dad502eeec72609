#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltra {

// The two modes the program can start in.
enum class StartMode { Saver, Configuration };

// The command-line text: the arguments after the program's name, joined with
// single blanks.
std::string CommandLineText(int argc, const char* const* argv);

// The first argument of a command-line text: leading bytes of value 1 to 32
// are skipped, and the argument runs up to the next byte of value 32 or less.
// Quotation marks are ordinary bytes, and so are bytes from 128 to 255.
std::string_view FirstArgument(std::string_view commandLine);

// Every argument of a command-line text, each split as FirstArgument splits
// the first.
std::vector<std::string_view> ArgumentsOf(std::string_view commandLine);

// The first two bytes of the argument, padded with blanks when it is shorter.
std::string SwitchText(std::string_view firstArgument);

// Configuration when the switch's second byte, upper-cased by the ASCII rule,
// is 'C'; the saver for everything else. The first byte is never looked at.
StartMode ModeOf(std::string_view switchText);

}  // namespace veltra
