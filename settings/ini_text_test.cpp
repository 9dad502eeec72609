/*
 * Pins down, with tables of small texts, how a key is looked up in a settings text and how it is
 * set there. Lookups are checked against literal values, and writes against the whole expected
 * text and by reading back, so reader and writer must agree on where a line, a section and a value
 * end. The last test also makes the edits by hand, as a write over the old bytes would, and
 * compares the outcome with the ordinary write. Each row starts from its own text, and no state
 * passes between tests.
 */
#include "ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ini_text_shortcuts.h"

namespace veltra {
namespace {

using namespace std::string_literals;

// `text` after SetIniValue, which changes its own argument.
std::string Written(std::string text, std::string_view section, std::string_view key,
                    std::string_view value) {
    SetIniValue(text, section, key, value);
    return text;
}

TEST(FindIniValues, FindsAKeysTextInItsSection) {
    struct Case {
        const char* name;
        std::string text;
        // Empty both for a key that is missing and for one whose value is empty, since
        // FindIniValues returns the same text for the two.
        std::string expected;
    };
    // The row with a NUL needs its "s" suffixes: a plain literal would be cut at the NUL, leaving
    // "7" on both sides and testing nothing. In the last row the blank after the mark also ends
    // the hex escape, which would otherwise take in the "d" of "dx" as a digit.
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
        {"a NUL byte stays in the value", "[VELTRA]\ndx=7\0 8\n"s, "7\0 8"s},
        {"at most 255 characters", "[VELTRA]\ndx=" + std::string(300, '7') + "\n",
         std::string(255, '7')},
        {"a lone CR is not a line end", "[VELTRA]\rdx=8\n", ""},
        {"a UTF-8 mark before the first section", "\xEF\xBB\xBF[VELTRA]\ndx=7\n", "7"},
        {"a UTF-8 mark is no blank elsewhere", "[VELTRA]\n\xEF\xBB\xBF dx=7\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindIniValue(c.text, "VELTRA", "dx"), c.expected) << c.name;
    }
}

// One pass finds every key as a pass of its own would: the first line of each
// wins, whichever order the keys are asked in and however their lines lie.
TEST(FindIniValues, FindsEachKeyAsAlone) {
    // Traced for the keys below: "dy=0" comes before any section and "dx=8" lies in another one,
    // so neither counts. "Speed=5" wins over the later "speed=6", and "DX=7" is found because
    // [veltra] is the same section again.
    const std::string text =
        "dy=0\n[VELTRA]\nSpeed=5\n;dx=9\n[Other]\ndx=8\n[veltra]\nDX=7\nspeed=6\ndt1=\n";
    // "dx" is asked for twice on purpose: one line must fill both places, so the loop over the
    // keys in FindIniValues has to go on after a match.
    const std::string_view keys[] = {"Interval", "dx", "Speed", "dx", "dy", "dt1"};
    const std::vector<std::string> found = FindIniValues(text, "VELTRA", keys);
    // Asserted, not just expected, because the loop below indexes `found` by the keys' positions.
    ASSERT_EQ(found.size(), std::size(keys));
    EXPECT_EQ(found, (std::vector<std::string>{"", "7", "5", "7", "", ""}));
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(found[i], FindIniValue(text, "VELTRA", keys[i])) << keys[i];
    EXPECT_TRUE(FindIniValues(text, "VELTRA", {}).empty());
}

TEST(SetIniValue, ChangesOrAddsOneLineAndKeepsEveryOtherByte) {
    struct Case {
        const char* name;
        std::string before, after;
    };
    // Rows worth knowing before a change: the value of 1000 digits is replaced whole, though a
    // reader sees only 255 of them. After "dx=7\r" the added line end is CR LF, but the new key's
    // own line ends in LF like the first line. After a lone UTF-8 mark no line end is added, since
    // no line comes before the new section.
    const Case cases[] = {
        {"no file", "", "[VELTRA]\nSpeed=20\n"},
        {"a changed key keeps its line, spacing and spelling", "[veltra]\n SPEED \t= 5 \r\nx=1\n",
         "[veltra]\n SPEED \t= 20 \r\nx=1\n"},
        {"an empty value", "[VELTRA]\nSpeed=\n", "[VELTRA]\nSpeed=20\n"},
        {"a long value", "[VELTRA]\nSpeed=" + std::string(1000, '9') + "\n",
         "[VELTRA]\nSpeed=20\n"},
        {"the first of repeated keys", "[VELTRA]\nSpeed=1\nSpeed=2\n",
         "[VELTRA]\nSpeed=20\nSpeed=2\n"},
        {"the key in a later section of the name", "[VELTRA]\ndx=1\n[VELTRA]\nSpeed=5\n",
         "[VELTRA]\ndx=1\n[VELTRA]\nSpeed=20\n"},
        {"a new key after the section's last key, before blanks and comments",
         "[VELTRA]\ndx=1\n\n; the other one\n[Other]\nSpeed=5\n",
         "[VELTRA]\ndx=1\nSpeed=20\n\n; the other one\n[Other]\nSpeed=5\n"},
        {"a new key in an empty section", "[VELTRA]\n;Speed=5\n[Other]\n",
         "[VELTRA]\nSpeed=20\n;Speed=5\n[Other]\n"},
        {"a new key into the first section of the name", "[VELTRA]\ndx=1\n[VELTRA]\ndy=2\n",
         "[VELTRA]\ndx=1\nSpeed=20\n[VELTRA]\ndy=2\n"},
        {"a new key after a last line without line end", "[VELTRA]\ndx=1",
         "[VELTRA]\ndx=1\nSpeed=20\n"},
        {"a new section at the end, in CRLF", "; mine\r\n[Other]\r\na=1\r\n",
         "; mine\r\n[Other]\r\na=1\r\n[VELTRA]\r\nSpeed=20\r\n"},
        {"a new section after a last line without line end", "[Other]\na=1",
         "[Other]\na=1\n[VELTRA]\nSpeed=20\n"},
        {"a section without its closing bracket is another", "[VELTRA\nSpeed=5\n",
         "[VELTRA\nSpeed=5\n[VELTRA]\nSpeed=20\n"},
        {"a key before any section is another", "Speed=5\n", "Speed=5\n[VELTRA]\nSpeed=20\n"},
        {"a CR that ends the last line stays in it", "[VELTRA]\ndx=7\r",
         "[VELTRA]\ndx=7\r\r\nSpeed=20\n"},
        {"a UTF-8 mark stays before the section it names", "\xEF\xBB\xBF[VELTRA]\nSpeed=5\n",
         "\xEF\xBB\xBF[VELTRA]\nSpeed=20\n"},
        {"a UTF-8 mark alone", "\xEF\xBB\xBF", "\xEF\xBB\xBF[VELTRA]\nSpeed=20\n"},
    };
    for (const auto& c : cases) {
        // Written changes a copy, so c.before is still the old text for the second run below.
        const std::string after = Written(c.before, "VELTRA", "Speed", "20");
        EXPECT_EQ(after, c.after) << c.name;
        EXPECT_EQ(FindIniValue(after, "VELTRA", "Speed"), "20") << c.name;

        // With the room it asks for, the change happens inside the text's own
        // buffer: a write of a big file holds it once.
        std::string inPlace = c.before;
        // MostBytesIniSettingsAdd counts 22 bytes for this section, key and value: 6 + 4 + 2 for
        // the section and 5 + 2 + 1 + 2 for the key. A text in CR LF whose last line has no end
        // uses them all when the section is new.
        inPlace.reserve(c.before.size() + MostBytesSetIniValueAdds("VELTRA", "Speed", "20"));
        // Taken after the reserve, which may itself move the text to another buffer.
        const char* buffer = inPlace.data();
        SetIniValue(inPlace, "VELTRA", "Speed", "20");
        EXPECT_EQ(inPlace, c.after) << c.name;
        EXPECT_EQ(inPlace.data(), buffer) << c.name << ": the text was copied";
    }
}

// Texts whose bytes around the line ends once made a write of one key change
// what another key read: a CR ending the last line became part of the line end
// that the write put after it.
TEST(SetIniValue, AWriteChangesNothingThatAnotherKeyReads) {
    struct Case {
        const char* name;
        std::string text;
    };
    // A lone CR ends no line, so in the row with a CR inside the last line Speed's value is
    // "10\rInterval=6\r" and Interval is no key at all. It must still read as missing after every
    // write.
    const Case cases[] = {
        {"a value ending in a CR at the end of the text", "[VELTRA]\ndx=7\r"},
        {"blanks, tabs and a CR after the last value", "[VELTRA]\n\tdx\t=\t1\t\r"},
        {"a value that is a CR alone", "[VELTRA]\ndx=\t\r"},
        {"a CR inside the last line", "[VELTRA]\r\nSpeed=10\rInterval=6\r"},
        {"a CR at the end of a last header", "[VELTRA]\r"},
        {"a CR after a section's last key, then another section",
         "[VELTRA]\ndx=7\r\r\n[Other]\ndx=5\r"},
        {"a NUL before a CR at the end", "[VELTRA]\ndx=7\0\r"s},
        {"a CR before a CR LF", "[VELTRA]\r\ndx=7\r\r\nSpeed=1\r\r\n"},
    };
    struct Name {
        const char* section;
        const char* key;
    };
    // Each name is written in turn and all six are read back. They cover a key that is there, a
    // key new to its section and a section that is new to the text.
    const Name names[] = {{"VELTRA", "dx"}, {"VELTRA", "Speed"}, {"VELTRA", "Interval"},
                          {"Other", "dx"},  {"Other", "Speed"},  {"New", "dx"}};
    for (const auto& c : cases) {
        for (const Name& written : names) {
            const std::string after = Written(c.text, written.section, written.key, "20");
            for (const Name& read : names) {
                // The string_view makes this compare characters; two const char* would compare
                // addresses.
                const bool same = std::string_view(read.section) == written.section &&
                                  std::string_view(read.key) == written.key;
                EXPECT_EQ(FindIniValue(after, read.section, read.key),
                          same ? "20" : FindIniValue(c.text, read.section, read.key))
                    << c.name << ": wrote " << written.section << "/" << written.key
                    << ", read " << read.section << "/" << read.key;
            }
        }
    }
}

// Several keys set in one pass as they would be one after the other, and the
// same edits made for a write in place: every byte outside the changed values
// keeps its place, and what a reader finds is the same; where that cannot be,
// there are none.
TEST(SetIniValues, SetsManyKeysAsOneAtATimeAndInPlaceWithoutMovingOtherBytes) {
    struct Case {
        const char* name;
        std::string before;
        std::optional<std::string> inPlace;  // nullopt: no same-length edits
    };
    // Against the rows below, these values come out shorter than, as long as and longer than the
    // old ones.
    const IniSetting settings[] = {{"Speed", "5"}, {"dx", "10"}, {"dy", "2"}};
    // In the first row "30" and the tab after it make a width of 3, so "5" is written with two
    // blanks. In the third, of 25 bytes, the value at 24 grows by one byte, so the new lines meant
    // for 25 go to 26.
    const Case cases[] = {
        {"shorter and equal values", "[VELTRA]\nSpeed=30\t\ndx=99\ndy=2\n[Other]\na=1\n",
         "[VELTRA]\nSpeed=5  \ndx=10\ndy=2\n[Other]\na=1\n"},
        {"a longer value takes the blanks after the old one",
         "[VELTRA]\r\nSpeed=5\r\ndx=1  \r\ndy=7\r\n[Other]\r\na=1\r\n",
         "[VELTRA]\r\nSpeed=5\r\ndx=10 \r\ndy=2\r\n[Other]\r\na=1\r\n"},
        {"new keys at the end of the text", "[Other]\na=1\n[VELTRA]\ndx=1",
         "[Other]\na=1\n[VELTRA]\ndx=10\nSpeed=5\ndy=2\n"},
        {"a new section at the end", "[Other]\na=1\n",
         "[Other]\na=1\n[VELTRA]\nSpeed=5\ndx=10\ndy=2\n"},
        {"a longer value before another section", "[VELTRA]\nSpeed=5\ndx=1\ndy=2\n[Other]\na=1\n",
         std::nullopt},
        {"new keys before another section", "[VELTRA]\ndx=10\n[Other]\na=1\n", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string oneByOne = c.before;
        // Later keys see the lines added by earlier ones, so this also fixes the order in which
        // new keys are added.
        for (const IniSetting& setting : settings)
            SetIniValue(oneByOne, "VELTRA", setting.key, setting.value);
        std::string together = c.before;
        SetIniValues(together, "VELTRA", settings);
        EXPECT_EQ(together, oneByOne) << c.name;

        const auto same = SameLengthIniEdits(IniEditsSetting(c.before, "VELTRA", settings), c.before.size());
        // Stops the test on a mismatch, so that *c.inPlace below is read only when it holds a
        // text.
        ASSERT_EQ(same.has_value(), c.inPlace.has_value()) << c.name;
        if (!same) continue;
        std::string inPlace = c.before;
        // Runs first to last, unlike ApplyIniEdits: edits before the end keep their length, and
        // SameLengthIniEdits has already moved the offsets that follow growth at the end.
        for (const IniEdit& edit : *same) {
            // An edit that reaches the old end of the text may grow; one that stops short of it
            // would push later bytes along.
            if (edit.offset + edit.oldLength < c.before.size()) {
                EXPECT_EQ(edit.bytes.size(), edit.oldLength) << c.name;
            }
            inPlace.replace(edit.offset, edit.oldLength, edit.bytes);
        }
        EXPECT_EQ(inPlace, *c.inPlace) << c.name;
        // "a" is never set, so it shows that a neighbour's key survives.
        for (const char* key : {"Speed", "dx", "dy", "a"}) {
            for (const char* section : {"VELTRA", "Other"}) {
                // The texts may differ in padding, as "5  " and "5" do, but the blanks are trimmed
                // and the values read the same.
                EXPECT_EQ(FindIniValue(inPlace, section, key), FindIniValue(together, section, key))
                    << c.name << ": " << section << "/" << key;
            }
        }
    }
}

}  // namespace
}  // namespace veltra
