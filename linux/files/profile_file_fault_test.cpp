#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "every_call_failing.h"
#include "profile_file.h"
#include "profile_write_error.h"
#include "steps_without_unnamed_files.h"
#include "temp_config_home.h"
#include "write_one_integer.h"

namespace veltra {
namespace {

using Step = FailingReplaceSteps::Step;

class ProfileFileFaultTest : public TempConfigHome {
protected:
    // A file with something of everything a user's file may hold.
    static constexpr char kOldText[] =
        "; my settings\r\n[Other]\r\ndx=99\r\n\r\n[veltra]\r\nSPEED = 30\r\n"
        "; colour\r\nInterval\t=\t900\r\n\r\n[Last]\r\nx=y";

    static std::string NewText(bool inPlace) {
        std::string expected = kOldText;
        // In place, the shorter value keeps the old one's width.
        return expected.replace(expected.find("30"), 2, inPlace ? "5 " : "5");
    }

    // Every byte but those of the changed value, as they were.
    static void ExpectOnlyTheValueChanged(const std::string& text) {
        const std::string old = kOldText;
        const std::size_t value = old.find("30");
        ASSERT_EQ(text.size(), old.size());
        EXPECT_EQ(text.substr(0, value), old.substr(0, value));
        EXPECT_EQ(text.substr(value + 2), old.substr(value + 2));
    }

    // Every call of every step fails in turn, with the steps of `system`.
    // Only a write in place may leave part of the new text.
    void FailEveryCallWith(FileReplaceSteps& system, bool inPlace,
                           std::initializer_list<Step> steps) {
        const auto writeOnce = [&](FileReplaceSteps& failing) {
            WriteText("VELTRA.INI", kOldText);
            std::filesystem::permissions(PathOf("VELTRA.INI"), std::filesystem::perms(0640));
            try {
                WriteInteger(ProfileFile("VELTRA.INI", failing), "VELTRA", "Speed", 5);
            } catch (const ProfileWriteError&) {
                if (inPlace) {
                    ExpectOnlyTheValueChanged(TextOf("VELTRA.INI"));
                } else {
                    EXPECT_EQ(TextOf("VELTRA.INI"), kOldText);
                }
                EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0640u);
                EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"});
                return false;
            }
            // Only its key changed.
            EXPECT_EQ(TextOf("VELTRA.INI"), NewText(inPlace));
            EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0640u);
            EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"});
            return true;
        };
        FailEveryCallOfEveryStep(system, inPlace, steps, inPlace ? 2 : NewText(false).size(),
                                 writeOnce);
    }
};

// The write's two ways: an unnamed temporary file, named just before the
// rename, and a named one on a file system without unnamed files.
TEST_F(ProfileFileFaultTest, AFailureAtAnyCallOfAWriteKeepsTheOldFileByteForByte) {
    const std::initializer_list<Step> steps = {Step::OpenForWriting, Step::CreateTemporary,
                                               Step::Write, Step::Flush, Step::MoveIntoPlace};
    {
        SCOPED_TRACE("an unnamed temporary file");
        FailEveryCallWith(SystemFileReplaceSteps(), false, steps);
    }
    SCOPED_TRACE("a named temporary file");
    FailEveryCallWith(StepsWithoutUnnamedFiles(), false, steps);
}

// Written in place, the file is not replaced in one step, so a failure may
// leave part of the new value; but it is reported, and every other byte is
// as it was.
TEST_F(ProfileFileFaultTest, AFailureAtAnyCallOfAWriteInPlaceIsReportedAndTouchesOnlyItsValue) {
    FailEveryCallWith(SystemFileReplaceSteps(), true,
                      {Step::OpenForWriting, Step::Seek, Step::Write, Step::Flush});
}

}  // namespace
}  // namespace veltra
