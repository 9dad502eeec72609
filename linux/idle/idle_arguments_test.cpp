/*
 * Checks the three outcomes of IdleArgumentsOf: not asked for, a number of seconds, or an error.
 * Parse builds the argument vector, so the cases list only what a user would type after the
 * program's name.
 */
#include "idle_arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltra {
namespace {

std::optional<std::variant<IdleArguments, std::string>> Parse(std::vector<const char*> arguments) {
    // Index 0 is the program's name, so the first tested argument lands at index 1.
    arguments.insert(arguments.begin(), "veltra");
    return IdleArgumentsOf(static_cast<int>(arguments.size()), arguments.data());
}

TEST(IdleArguments, OnlyAFirstArgumentOfExactlyIdleAsksForTheWatcher) {
    // {"/s", "--idle"} shows that --idle counts in first place only.
    for (const auto& arguments : std::vector<std::vector<const char*>>{
             {}, {"/s"}, {"--idler"}, {"/s", "--idle"}, {"-idle"}, {"--IDLE"}}) {
        EXPECT_FALSE(Parse(arguments).has_value()) << (arguments.empty() ? "" : arguments[0]);
    }
}

TEST(IdleArguments, SecondsAreAWholeNumberWithinWhatTheSourcesCount) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<uint32_t> seconds;  // nothing: an error
    };
    // 4294968 has seven digits and fails the range check; 99999999999 has eleven and is refused by
    // its length, before any arithmetic could wrap.
    const Case cases[] = {
        {{"--idle"}, 600},
        {{"--idle", "3"}, 3},
        {{" \t--idle", "3"}, 3},  // found as the mode rule finds the first argument
        {{"--idle 3"}, 3},
        {{"--idle", "1"}, 1},
        {{"--idle", "4294967"}, 4294967},  // 4294967000 ms still fits 32 bits
        {{"--idle", "4294968"}, std::nullopt},
        {{"--idle", "99999999999"}, std::nullopt},
        {{"--idle", "0"}, std::nullopt},
        {{"--idle", "-5"}, std::nullopt},
        {{"--idle", "+5"}, std::nullopt},
        {{"--idle", "5s"}, std::nullopt},
        {{"--idle", "ten"}, std::nullopt},
        {{"--idle", "3", "4"}, std::nullopt},
    };
    for (const Case& test : cases) {
        const auto parsed = Parse(test.arguments);
        // Must be an ASSERT: the lines below dereference `parsed`.
        ASSERT_TRUE(parsed.has_value());
        if (test.seconds) {
            ASSERT_TRUE(std::holds_alternative<IdleArguments>(*parsed)) << std::get<std::string>(*parsed);
            EXPECT_EQ(std::get<IdleArguments>(*parsed).seconds, *test.seconds);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(*parsed)) << test.arguments.back();
            // In every error case the last argument is the offending one; for "3", "4" it is the
            // surplus "4".
            EXPECT_NE(std::get<std::string>(*parsed).find(test.arguments.back()), std::string::npos)
                << "the error names what was wrong";
        }
    }
}

}  // namespace
}  // namespace veltra
