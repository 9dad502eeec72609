/*
 * Checks the whole path from an argument vector to a start mode, then the splitting of a text on
 * its own. The mode cases compare the two-byte switch as well as the mode, so wrong joining or
 * padding shows even where the mode is right.
 */
#include "first_argument.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltra {
namespace {

// SwitchText copies its bytes, so the result handed out through the reference outlives the local
// commandLine that FirstArgument's view points into.
StartMode ModeOfArguments(const std::vector<const char*>& arguments, std::string& switchText) {
    // CommandLineText skips index 0, so a program name has to fill it.
    std::vector<const char*> argv = {"veltra"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::string commandLine = CommandLineText(static_cast<int>(argv.size()), argv.data());
    switchText = SwitchText(FirstArgument(commandLine));
    return ModeOf(switchText);
}

TEST(FirstArgument, ItsSecondByteChoosesTheMode) {
    constexpr auto saver = StartMode::Saver;
    constexpr auto conf = StartMode::Configuration;
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        const char* switchText;
        StartMode mode;
    };
    // An empty argument before "/c" joins to " /c", and the leading blank is skipped, so the
    // second argument decides.
    const Case cases[] = {
        {"no argument", {}, "  ", saver},
        {"blanks and tabs only", {" \t ", "\t"}, "  ", saver},
        {"one character", {"x"}, "x ", saver},
        {"c alone is padded, not a switch", {"c"}, "c ", saver},
        {"C alone", {"C"}, "C ", saver},
        {"/c", {"/c"}, "/c", conf},
        {"/C", {"/C"}, "/C", conf},
        {"-C", {"-C"}, "-C", conf},
        {"any first byte", {"xc"}, "xc", conf},
        {"a switch with a value", {"/c:2345"}, "/c", conf},
        {"blanks and tabs in front", {" \t/c"}, "/c", conf},
        {"/s", {"/s"}, "/s", saver},
        {"/S", {"/S"}, "/S", saver},
        {"/p with a window number", {"/p", "1234"}, "/p", saver},
        {"/a", {"/a"}, "/a", saver},
        {"only the first argument counts", {"/s", "/c"}, "/s", saver},
        {"only the first argument counts", {"/c", "/s"}, "/c", conf},
        {"an empty first argument leaves the second", {"", "/c"}, "/c", conf},
        {"quotation marks are characters", {"\"/c\""}, "\"/", saver},
        {"quotation marks are characters", {"\"c\""}, "\"c", conf},
        {"a double-byte character with 0x43", {"\x83\x43"}, "\x83\x43", conf},
        {"a double-byte character with 0x63", {"\x83\x63"}, "\x83\x63", conf},
        {"a second byte of 0x80 or more is never C", {"\x88\xE3"}, "\x88\xE3", saver},
        {"UTF-8 is bytes too", {"\xC3\xA7"}, "\xC3\xA7", saver},
    };
    for (const Case& c : cases) {
        std::string switchText;
        // This call fills switchText, so it comes before the check of that text.
        EXPECT_EQ(ModeOfArguments(c.arguments, switchText), c.mode) << c.name;
        EXPECT_EQ(switchText, c.switchText) << c.name;
    }
}

TEST(FirstArgument, EndsAtAnyControlByteAndAtZero) {
    using namespace std::string_literals;
    EXPECT_EQ(FirstArgument("\x01\x1F/c\x7F\x80\x1Frest"), "/c\x7F\x80");
    // The s suffix keeps the bytes after the zero; a plain literal would be cut there.
    EXPECT_EQ(FirstArgument("\0/c"s), "");
    EXPECT_EQ(FirstArgument("/c\0/s"s), "/c");
}

TEST(ArgumentsOf, SplitsEveryArgumentAsTheFirst) {
    using namespace std::string_literals;
    using Arguments = std::vector<std::string_view>;
    EXPECT_EQ(ArgumentsOf(""), Arguments{});
    // The byte of value 1 parts "--speed" from "5", and the blank inside the quotation marks
    // splits "x y" in two.
    EXPECT_EQ(ArgumentsOf(" \t/s  --speed\x01 5 \"x y\"\t"), (Arguments{"/s", "--speed", "5", "\"x", "y\""}));
    // After "12" the rest begins with the zero, so FirstArgument returns an empty view and the
    // loop stops before "--dx".
    EXPECT_EQ(ArgumentsOf("/p 12\0--dx 3"s), (Arguments{"/p", "12"}));
}

}  // namespace
}  // namespace veltra
