/*
 * Checks which command lines count as a question and what the answers say. Both tests go through
 * Answer, which calls HelpOrVersionText directly, so nothing is printed and the settings path is a
 * fixed one. The first runs a table of argument lists, the second reads the usage text itself.
 */
#include "help_and_version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "module_identity.h"

namespace veltra {
namespace {

// Only shown in the text and never opened, so it need not exist.
const std::filesystem::path kSettingsFile = "/home/someone/.config/VELTRA.INI";

// Puts the program's name in front, as argv[0], so that the cases list only what a user would type
// after it.
std::optional<std::string> Answer(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "veltra");
    return HelpOrVersionText(static_cast<int>(arguments.size()), arguments.data(), kSettingsFile);
}

TEST(HelpAndVersion, OnlyAFirstArgumentOfExactlyOneOfTheTwoIsAQuestion) {
    enum class Answered { Nothing, Usage, Version };
    struct Case {
        std::vector<const char*> arguments;
        Answered answered;
    };
    const Case cases[] = {
        {{"--help"}, Answered::Usage},
        {{"--version"}, Answered::Version},
        // Found by the first-argument rule, which skips blanks and tabs in
        // front and ignores the arguments after it.
        {{" \t--help"}, Answered::Usage},
        {{"--help", "/c"}, Answered::Usage},
        {{"--version", "--help"}, Answered::Version},
        // Everything else still chooses a mode.
        {{}, Answered::Nothing},
        {{"/s"}, Answered::Nothing},
        {{"/c"}, Answered::Nothing},
        {{"/s", "--help"}, Answered::Nothing},
        {{"--root", "--version"}, Answered::Nothing},
        {{"--helpful"}, Answered::Nothing},
        {{"--HELP"}, Answered::Nothing},
        {{"-help"}, Answered::Nothing},
        {{"-h"}, Answered::Nothing},
        {{"--versio"}, Answered::Nothing},
        {{"\"--help\""}, Answered::Nothing},
    };
    for (const Case& c : cases) {
        // Brackets keep blanks and tabs visible in a failure message, and an empty name stands for
        // no arguments.
        std::string name;
        for (const char* argument : c.arguments) name += std::string("[") + argument + "]";
        const auto answer = Answer(c.arguments);
        switch (c.answered) {
        case Answered::Nothing:
            EXPECT_FALSE(answer) << name;
            break;
        case Answered::Usage:
            // ASSERT, not EXPECT, because the next line dereferences the answer.
            ASSERT_TRUE(answer) << name;
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(answer->rfind("Usage: veltra ", 0), 0u) << name;
            break;
        case Answered::Version:
            // An optional compares unequal to a string when it is empty, so a missing answer fails
            // here without being dereferenced.
            EXPECT_EQ(answer, std::string("veltra (") + kApplicationTitle + ") " + kModuleVersion + "\n")
                << name;
            break;
        }
    }
}

TEST(HelpAndVersion, TheUsageNamesTheModesTheHostsArgumentsAndTheSettingsInATerminalsWidth) {
    const std::string usage = *Answer({"--help"});
    for (const char* needed : {"/c", "/s", "--window-id ID", "--root", "XSCREENSAVER_WINDOW", "--version", "--speed N", "--interval N",
                               "Settings: /home/someone/.config/VELTRA.INI", "man veltra"})
        EXPECT_NE(usage.find(needed), std::string::npos) << needed;
    std::istringstream lines(usage);
    // At most 79 characters a line, the newline not counted; the line with the settings path is
    // measured too.
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
}

}  // namespace
}  // namespace veltra
