#include "ini_text.h"

#include <gtest/gtest.h>

#include <string>

namespace veltra {
namespace {

TEST(FindIniValue, FindsTheKeysTextInItsSection) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "[VELTRA]\ndx=7\n", "7"},
        {"section and key in another case", "[veltra]\nDX=7\n", "7"},
        {"blanks and tabs around the name, '=' and value", "[ VELTRA\t]\n \tdx \t= \t7 1\t \n",
         "7 1"},
        {"CRLF line ends", "[VELTRA]\r\ndy=1\r\ndx=7\r\n", "7"},
        {"no final line end", "[VELTRA]\ndx=7", "7"},
        {"the first of repeated keys", "[VELTRA]\ndx=7\ndx=8\n", "7"},
        {"a later section of the same name", "[VELTRA]\ndy=1\n[Other]\ndx=8\n[VELTRA]\ndx=7\n",
         "7"},
        {"a comment is no key", "[VELTRA]\n;dx=8\n  ; dx=9\ndx=7\n", "7"},
        {"a key in another section", "[Other]\ndx=8\n", ""},
        {"a key before any section", "dx=8\n[VELTRA]\n", ""},
        {"a section without its closing bracket", "[VELTRA\ndx=8\n", ""},
        {"an empty value", "[VELTRA]\ndx=\ndx=8\n", ""},
        {"a key name is whole", "[VELTRA]\ndxx=8\nd=9\n", ""},
        {"text after the closing bracket", "[VELTRA] ; settings\ndx=7\n", "7"},
        {"no file", "", ""},
        {"a NUL byte stays in the value", std::string("[VELTRA]\ndx=7\0 8\n", 17),
         std::string("7\0 8", 4)},
        {"at most 255 characters", "[VELTRA]\ndx=" + std::string(300, '7') + "\n",
         std::string(255, '7')},
        {"a lone CR is not a line end", "[VELTRA]\rdx=8\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindIniValue(c.text, "VELTRA", "dx"), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace veltra
