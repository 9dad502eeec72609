#include "profile_number.h"

#include <gtest/gtest.h>

#include <string>

namespace veltra {
namespace {

TEST(ParseProfileNumber, ReadsTheSettingsNumberSyntax) {
    struct Case {
        std::string text;
        std::optional<int32_t> expected;  // nullopt: the caller's default
    };
    const Case cases[] = {
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1f", 31},
        {"31", 31},
        {"+5", 5},
        {"0004", 4},
        {"-$10", -16},
        {"+$10", 16},
        {"12abc", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {"-0x10", std::nullopt},  // "0x" counts only as the first two characters
        {" 0x10", std::nullopt},
        {"0x-5", std::nullopt},
        {"0x$5", std::nullopt},
        {"$0x5", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"4294967296", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"00000000000000000000000000002147483647", 2147483647},
        {"70000", 70000},
        {"$FFFFFFFF", -1},
        {"$7FFFFFFF", INT32_MAX},
        {"$80000000", INT32_MIN},
        {"-$80000000", INT32_MIN},  // negated modulo 2^32
        {"-$FFFFFFFF", 1},
        {"$100000000", std::nullopt},
        {"$0000000000FFFFFFFF", -1},  // leading zeros are no significant bits
        {"0x0FFFFFFFF", -1},
        {"$fg", std::nullopt},
        {"   42", 42},  // leading spaces, not tabs
        {"\t42", std::nullopt},
        {"42 ", std::nullopt},  // nothing after the last digit
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"$+5", std::nullopt},
        {"-0", 0},
        {std::string("4\0", 2), std::nullopt},
        {"\xef\xbc\x95", std::nullopt},  // a full-width digit is no digit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProfileNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace veltra
