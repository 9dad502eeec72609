/*
 * Checks ProfileFile's integer reads and writes against real files under the directory that the
 * TempConfigHome fixture supplies. A value goes out through WriteInteger, and the tests then
 * compare the exact text on disk or what ReadIntegers returns. Write failures come from real
 * obstacles, such as a directory standing where the file belongs, or from FailingReplaceSteps,
 * which is handed to ProfileFile to make the move into place fail.
 */
#include "profile_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "failing_replace_steps.h"
#include "profile_write_error.h"
#include "temp_config_home.h"
#include "write_one_integer.h"

namespace veltra {
namespace {

using ProfileFileTest = TempConfigHome;

TEST_F(ProfileFileTest, WritesDecimalTextThatReadsBack) {
    struct Case {
        int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {5000, "5000"},
        {-5, "-5"},
        {INT32_MAX, "2147483647"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        WriteInteger(ProfileFile("VELTRA.INI"), "VELTRA", "Speed", c.value);
        EXPECT_EQ(TextOf("VELTRA.INI"), std::string("[VELTRA]\nSpeed=") + c.text + "\n");
        // The default of 1 is none of the values in the table, so a read that misses the key
        // cannot pass by falling back to it.
        const IntegerKey speed[] = {{"Speed", 1}};
        EXPECT_EQ(ProfileFile("VELTRA.INI").ReadIntegers("VELTRA", speed).front(), c.value);
    }
}

TEST_F(ProfileFileTest, AWriteCreatesTheMissingConfigurationDirectory) {
    setenv("XDG_CONFIG_HOME", PathOf("not/yet").c_str(), 1);
    WriteInteger(ProfileFile("VELTRA.INI"), "VELTRA", "dx", 3);
    EXPECT_EQ(TextOf("not/yet/VELTRA.INI"), "[VELTRA]\ndx=3\n");
}

TEST_F(ProfileFileTest, AFailedWriteRaisesTheErrorNamingTheFileAndChangesNothing) {
    struct Case {
        const char* name;
        std::string fileName;
        bool fileIsADirectory;
    };
    for (const Case& c :
         {Case{"the file's place is a directory", "VELTRA.INI", true},
          Case{"the move into place fails", "VELTRA.INI", false},
          Case{"another name", "OTHER.INI", true}}) {
        // The first two cases share a name: the directory left by the first has to go before the
        // second can write a plain file there.
        std::filesystem::remove_all(PathOf(c.fileName));
        if (c.fileIsADirectory) {
            std::filesystem::create_directory(PathOf(c.fileName));
        } else {
            WriteText(c.fileName, "[VELTRA]\ndx=1\n");
        }
        FailingReplaceSteps failingMove(FailingReplaceSteps::Step::MoveIntoPlace);
        const ProfileFile file =
            c.fileIsADirectory ? ProfileFile(c.fileName) : ProfileFile(c.fileName, failingMove);
        try {
            WriteInteger(file, "VELTRA", "dx", 2);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ProfileWriteError& error) {
            EXPECT_STREQ(error.what(), (c.fileName + " に書き込めません").c_str()) << c.name;
        }
        const IntegerKey dx[] = {{"dx", 4}};
        // Default 4, stored 1 and attempted 2 all differ: a directory yields 4, while the failed
        // move must still yield 1.
        EXPECT_EQ(file.ReadIntegers("VELTRA", dx).front(), c.fileIsADirectory ? 4 : 1) << c.name;
    }
}

TEST_F(ProfileFileTest, AWriteFailsWhenTheConfigurationDirectoryCannotBeMade) {
    // A plain file as a parent in the path makes creating the directory below it impossible.
    WriteText("file", "a file where a directory should go");
    setenv("XDG_CONFIG_HOME", PathOf("file/config").c_str(), 1);
    EXPECT_THROW(WriteInteger(ProfileFile("VELTRA.INI"), "VELTRA", "dx", 3), ProfileWriteError);
    EXPECT_EQ(TextOf("file"), "a file where a directory should go");
}

}  // namespace
}  // namespace veltra
