/*
 * Checks how the six animation settings travel between the settings file and SaverSettings, using
 * real files in the TempConfigHome fixture's directory. Tests put exact bytes in place with
 * WriteText, read them through ReadFromTheSettingsFile or store new values, then compare the
 * struct or the whole text left behind. Comparing whole text is what shows that foreign lines,
 * line ends and key order survive a write. Failures are brought about by a directory in the file's
 * place, by UTF-16 text or by FailingReplaceSteps.
 */
#include "saver_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "failing_replace_steps.h"
#include "profile_write_error.h"
#include "temp_config_home.h"
#include "write_one_integer.h"

namespace veltra {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// SaverSettings and outside the unnamed one; otherwise a failed comparison would print the struct
// as raw bytes.
void PrintTo(const SaverSettings& s, std::ostream* out) {
    *out << "{dx " << s.dx << ", dy " << s.dy << ", dt1 " << s.dt1 << ", dt2 " << s.dt2
         << ", Speed " << s.Speed << ", Interval " << s.Interval << "}";
}

namespace {

using namespace std::string_literals;
using SaverSettingsTest = TempConfigHome;

// Makes a new ProfileFile on each call, so a read after a write cannot be answered from the object
// that did the writing.
SaverSettings ReadFromTheSettingsFile() {
    return ReadSaverSettings(ProfileFile(kSettingsFileName));
}

TEST_F(SaverSettingsTest, WithoutAFileReadsTheDefaults) {
    // The numbers are spelled out instead of naming kDefaultSaverSettings, so that a changed
    // default fails here.
    EXPECT_EQ(ReadFromTheSettingsFile(), (SaverSettings{4, 4, 3, 1, 10, 500}));
}

TEST_F(SaverSettingsTest, KeepsTheLowSixteenBitsOfEachValue) {
    WriteText(kSettingsFileName,
              "[VELTRA]\ndx=100\ndy=70000\ndt1=65535\ndt2=-2147483648\nSpeed=$10\nInterval=0x1F\n");
    // 70000 - 65536 = 4464; 65535 is 0xFFFF, which is -1 as a signed 16-bit number; the low half
    // of -2147483648 is zero; $10 and 0x1F are hexadecimal 16 and 31.
    EXPECT_EQ(ReadFromTheSettingsFile(), (SaverSettings{100, 4464, -1, 0, 16, 31}));
}

TEST_F(SaverSettingsTest, AValueThatIsNoNumberReadsAsItsDefault) {
    // Three ways to be no number: trailing letters, more than 32 significant bits, and an empty
    // value. dt2 and Interval are absent, so only dy comes from the file.
    WriteText(kSettingsFileName, "[VELTRA]\ndx=12abc\ndy=7\ndt1=$100000000\nSpeed=\n");
    EXPECT_EQ(ReadFromTheSettingsFile(), (SaverSettings{4, 7, 3, 1, 10, 500}));
}

TEST_F(SaverSettingsTest, ASettingsFileThatIsNoFileReadsAsTheDefaults) {
    std::filesystem::create_directory(PathOf(kSettingsFileName));
    EXPECT_EQ(ReadFromTheSettingsFile(), kDefaultSaverSettings) << "a directory";
    std::filesystem::remove(PathOf(kSettingsFileName));

    // Reading a pipe would wait for a writer that never comes.
    ASSERT_EQ(mkfifo(PathOf(kSettingsFileName).c_str(), 0600), 0);
    EXPECT_EQ(ReadFromTheSettingsFile(), kDefaultSaverSettings) << "a pipe";
}

TEST_F(SaverSettingsTest, ReadsThroughALinkToTheFile) {
    WriteText("dotfiles.ini", "[VELTRA]\ndx=9\n");
    // The link's target is relative, so it resolves from the directory that holds the link, where
    // dotfiles.ini lies.
    std::filesystem::create_symlink("dotfiles.ini", PathOf(kSettingsFileName));
    EXPECT_EQ(ReadFromTheSettingsFile().dx, 9);
}

TEST_F(SaverSettingsTest, SixWritesLeaveSixKeysThatANewObjectReadsBack) {
    // Each value differs from its default, so a key that was lost or misnamed would show up in the
    // read back.
    const SaverSettings written{-3, 7, 0, 10, 2, 5000};
    WriteSaverSettings(ProfileFile(kSettingsFileName), written);
    EXPECT_EQ(TextOf(kSettingsFileName),
              "[VELTRA]\nSpeed=2\nInterval=5000\ndx=-3\ndy=7\ndt1=0\ndt2=10\n");
    EXPECT_EQ(ReadFromTheSettingsFile(), written);
}

TEST_F(SaverSettingsTest, WritesKeepOtherSectionsCommentsAndLineEnds) {
    WriteText(kSettingsFileName,
              "; my settings\r\n[Other]\r\ndx=99\r\n\r\n[veltra]\r\nSPEED = 30\r\n"
              "; colour\r\nInterval\t=\t900\r\n\r\n[Last]\r\nx=y");
    // The existing Speed and Interval are changed in place, found despite the different case and
    // with the spacing around "=" kept. The four missing keys follow the section's last key,
    // before the blank line, and take the file's CRLF ends. The dx of [Other] stays 99.
    WriteSaverSettings(ProfileFile(kSettingsFileName), SaverSettings{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(TextOf(kSettingsFileName),
              "; my settings\r\n[Other]\r\ndx=99\r\n\r\n[veltra]\r\nSPEED = 5\r\n"
              "; colour\r\nInterval\t=\t6\r\ndx=1\r\ndy=2\r\ndt1=3\r\ndt2=4\r\n\r\n"
              "[Last]\r\nx=y");
}

// The six keys go into the file in one replacement: a failure leaves all six
// old ones, and a success replaces the file once.
TEST_F(SaverSettingsTest, TheSixKeysAreWrittenInOneReplacementOrNotAtAll) {
    const std::string old = "[VELTRA]\nSpeed=9\ndx=1\n";
    WriteText(kSettingsFileName, old);
    FailingReplaceSteps moveFails(FailingReplaceSteps::Step::MoveIntoPlace);
    EXPECT_THROW(WriteSaverSettings(ProfileFile(kSettingsFileName, moveFails),
                                    SaverSettings{1, 2, 3, 4, 5, 6}),
                 ProfileWriteError);
    EXPECT_EQ(TextOf(kSettingsFileName), old);

    // Armed for the second move only, so the write below succeeds just because it moves a file
    // into place once; one replacement per key would throw.
    FailingReplaceSteps secondMoveFails(FailingReplaceSteps::Step::MoveIntoPlace, 2);
    WriteSaverSettings(ProfileFile(kSettingsFileName, secondMoveFails), SaverSettings{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(TextOf(kSettingsFileName),
              "[VELTRA]\nSpeed=5\ndx=1\nInterval=6\ndy=2\ndt1=3\ndt2=4\n");
}

// A UTF-8 mark (Notepad writes one) is no part of the first section's name
// and stays; UTF-16 text is refused whole: it reads as the defaults, with a
// line on standard error, and a write leaves it as it was.
TEST_F(SaverSettingsTest, AUtf8MarkIsKeptAndUtf16TextIsRefused) {
    struct Case {
        const char* name;
        std::string before;
        SaverSettings read;
        std::optional<std::string> afterWriting;  // nullopt: refused
    };
    const std::string mark = "\xEF\xBB\xBF";
    // The UTF-16 texts need the "s" suffix: a plain literal turned into a string would end at its
    // first NUL. In the accepted cases, added lines take the file's own CRLF, or a bare newline
    // when the file has no line to go by.
    const Case cases[] = {
        {"a UTF-8 mark before the section", mark + "[VELTRA]\r\nSpeed=30\r\n", {4, 4, 3, 1, 30, 500},
         mark + "[VELTRA]\r\nSpeed=5\r\nInterval=6\r\ndx=1\r\ndy=2\r\ndt1=3\r\ndt2=4\r\n"},
        {"a UTF-8 mark alone", mark, kDefaultSaverSettings,
         mark + "[VELTRA]\nSpeed=5\nInterval=6\ndx=1\ndy=2\ndt1=3\ndt2=4\n"},
        {"UTF-16, little end first", "\xFF\xFE[\0V\0E\0L\0T\0R\0A\0]\0\n\0d\0x\0=\0\x39\0\n\0"s,
         kDefaultSaverSettings, std::nullopt},
        {"UTF-16, big end first", "\xFE\xFF\0[\0V\0E\0L\0T\0R\0A\0]\0\n\0d\0x\0=\0\x39\0\n"s,
         kDefaultSaverSettings, std::nullopt},
    };
    for (const Case& c : cases) {
        WriteText(kSettingsFileName, c.before);
        // The refusal notice appears during the read, so capturing has to begin before it.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadFromTheSettingsFile(), c.read) << c.name;
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.afterWriting) {
            EXPECT_EQ(said, "") << c.name;
            WriteSaverSettings(ProfileFile(kSettingsFileName), SaverSettings{1, 2, 3, 4, 5, 6});
            EXPECT_EQ(TextOf(kSettingsFileName), *c.afterWriting) << c.name;
        } else {
            EXPECT_EQ(said,
                      "veltra: VELTRA.INI is UTF-16 text, which is not read; the defaults hold "
                      "and it is not written\n")
                << c.name;
            // The write gets a capture of its own, which keeps whatever it prints out of the
            // test's output; that text is dropped unchecked. GoogleTest allows one stderr capture
            // at a time, so it must be ended before the next case starts another.
            testing::internal::CaptureStderr();
            EXPECT_THROW(WriteSaverSettings(ProfileFile(kSettingsFileName),
                                            SaverSettings{1, 2, 3, 4, 5, 6}),
                         ProfileWriteError)
                << c.name;
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(TextOf(kSettingsFileName), c.before) << c.name;
        }
    }
}

TEST_F(SaverSettingsTest, WhenTheFirstKeyFailsNoneIsWritten) {
    std::filesystem::create_directory(PathOf(kSettingsFileName));
    try {
        WriteSaverSettings(ProfileFile(kSettingsFileName), SaverSettings{1, 2, 3, 4, 5, 6});
        ADD_FAILURE() << "no error";
    } catch (const ProfileWriteError& error) {
        EXPECT_STREQ(error.what(), "VELTRA.INI に書き込めません");
    }
    // The directory still stands with nothing in it; a settings file moved into its place would
    // not be empty.
    EXPECT_TRUE(std::filesystem::is_empty(PathOf(kSettingsFileName)));
}

TEST_F(SaverSettingsTest, AMalformedFileReadsAsDefaultsAndAWriteKeepsItsOtherLines) {
    struct Case {
        const char* name;
        std::string before;
        SaverSettings read;
        std::string afterWritingSpeed20;
    };
    // Holds NUL bytes, hence the "s" suffix. Its first line ends in CRLF and its last has no end,
    // so the write must first close that line and then add the section with CRLF ends.
    const std::string garbage = "\x89PNG\r\n\x1a\n\0\0\xff\xfe[\x01=\x02]\x7f"s;
    // 1048576 sevens: the number parser gives up at the tenth, where 7777777777 passes 2^31, so dx
    // reads as its default.
    const std::string megabyte(1 << 20, '7');
    const Case cases[] = {
        {"binary garbage", garbage, kDefaultSaverSettings,
         garbage + "\r\n[VELTRA]\r\nSpeed=20\r\n"},
        {"a NUL byte",
         "[VELTRA]\ndx=1\0 2\nSpeed=30\n"s,
         {4, 4, 3, 1, 30, 500},
         "[VELTRA]\ndx=1\0 2\nSpeed=20\n"s},
        {"a line of a megabyte", "[VELTRA]\ndx=" + megabyte + "\n", kDefaultSaverSettings,
         "[VELTRA]\ndx=" + megabyte + "\nSpeed=20\n"},
        {"no final newline", "[VELTRA]\ndx=7", {7, 4, 3, 1, 10, 500}, "[VELTRA]\ndx=7\nSpeed=20\n"},
        {"a section without its closing bracket", "[VELTRA\ndx=7\n", kDefaultSaverSettings,
         "[VELTRA\ndx=7\n[VELTRA]\nSpeed=20\n"},
    };
    for (const auto& c : cases) {
        WriteText(kSettingsFileName, c.before);
        EXPECT_EQ(ReadFromTheSettingsFile(), c.read) << c.name;
        // Only Speed is written, so any other difference from the text before is damage to a line
        // that should have been kept.
        WriteInteger(ProfileFile(kSettingsFileName), kSettingsSection, "Speed", 20);
        EXPECT_EQ(TextOf(kSettingsFileName), c.afterWritingSpeed20) << c.name;
    }
}

}  // namespace
}  // namespace veltra
