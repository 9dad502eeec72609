/*
 * Checks the parsing of setting options and the laying of overrides over a file's settings.
 * Argument lists go through OptionsOf to SettingsOptionsOf, and each test first asserts which
 * alternative of the variant came back before comparing its content. AppliedTo is tested apart
 * from parsing, on overrides built directly.
 */
#include "settings_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltra {
namespace {

// Lets the tables hold plain vectors. The result may outlive the by-value parameter, since
// overrides and error texts own their data.
std::variant<SettingsOverrides, std::string> OptionsOf(std::vector<std::string_view> arguments) {
    return SettingsOptionsOf(arguments);
}

TEST(SettingsOptions, SetTheValuesTheyNameAnywhereOnTheLine) {
    struct Case {
        const char* name;
        std::vector<std::string_view> arguments;
        SettingsOverrides expected;
    };
    // The host's "0x2a" is passed over because "-window-id" is no option here. 70000 keeps its low
    // 16 bits: 70000 - 65536 = 4464.
    const Case cases[] = {
        {"none", {}, {}},
        {"none among other arguments", {"/s", "--root", "5"}, {}},
        {"all six, with two dashes",
         {"--dx", "1", "--dy", "2", "--dt1", "3", "--dt2", "4", "--speed", "5", "--interval", "6"},
         {1, 2, 3, 4, 5, 6}},
        {"one dash, among a host's arguments", {"-root", "-speed", "20", "-window-id", "0x2a", "-dx", "0"},
         {.dx = 0, .Speed = 20}},
        {"the file's number syntax", {"--dx", "0x1F", "--dy", "$10", "--dt1", "-3", "--dt2", "+7"},
         {.dx = 31, .dy = 16, .dt1 = -3, .dt2 = 7}},
        {"the low 16 bits", {"--interval", "70000"}, {.Interval = 4464}},
        {"the last of a repeated option", {"--speed", "5", "-speed", "9"}, {.Speed = 9}},
        {"names are whole and in lower case", {"--dxx", "1", "--Speed", "2", "---dx", "3"}, {}},
    };
    for (const Case& c : cases) {
        const auto got = OptionsOf(c.arguments);
        // The std::get in the message runs only when the assertion fails, which is when the
        // variant does hold the error text.
        ASSERT_TRUE(std::holds_alternative<SettingsOverrides>(got)) << c.name << ": " << std::get<std::string>(got);
        EXPECT_TRUE(std::get<SettingsOverrides>(got) == c.expected) << c.name;
    }
}

TEST(SettingsOptions, AMissingValueOrOneThatIsNoNumberIsAnError) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // Errors repeat the option as it was typed, with one dash or two. An earlier valid option does
    // not rescue the line: "--speed 5 -interval" gives only the error.
    const Case cases[] = {
        {{"--dx"}, "--dx needs a number"},
        {{"--speed", "5", "-interval"}, "-interval needs a number"},
        {{"--dt1", "fast"}, "--dt1 needs a number, not \"fast\""},
        {{"--dt2", ""}, "--dt2 needs a number, not \"\""},
        {{"--dy", "12abc"}, "--dy needs a number, not \"12abc\""},
        {{"--dx", "--dy", "3"}, "--dx needs a number, not \"--dy\""},
        {{"--interval", "4294967296"}, "--interval needs a number, not \"4294967296\""},
    };
    for (const Case& c : cases) {
        const auto got = OptionsOf(c.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(got)) << c.error;
        EXPECT_EQ(std::get<std::string>(got), c.error);
    }
}

// A setting that no option gives keeps what the file says.
TEST(SettingsOptions, OverrideOnlyTheSettingsTheyGive) {
    const SettingsOverrides overrides{.dt2 = 9, .Speed = 2};
    // dt2 goes from 4 to 9 and Speed from 5 to 2; the other four pass through.
    EXPECT_EQ(overrides.AppliedTo(SaverSettings{1, 2, 3, 4, 5, 6}), (SaverSettings{1, 2, 3, 9, 2, 6}));
    EXPECT_EQ(SettingsOverrides{}.AppliedTo(kDefaultSaverSettings), kDefaultSaverSettings);
}

}  // namespace
}  // namespace veltra
