#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "failing_replace_steps.h"
#include "profile_file.h"
#include "profile_write_error.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

using Step = FailingReplaceSteps::Step;

// The ways a write can take, by what the directory lets it create.
enum class Route {
    Unnamed,  // an unnamed temporary file, named just before the rename
    Named,    // a file system without unnamed files: a named temporary file
    InPlace,  // a directory that takes no new file: the file itself is written over
};

// The system calls on the chosen route, but at most a few bytes a write, so
// that one file takes many writes and a failure can strike between any two.
class ShortWriteFailingSteps : public FailingReplaceSteps {
public:
    static constexpr std::size_t kMostBytesAWrite = 7;

    ShortWriteFailingSteps(Route route, Step step, int failingCall)
        : FailingReplaceSteps(step, failingCall), route_(route) {}

    int CreateUnnamed(const std::string& directory) override {
        if (route_ == Route::Unnamed) return FailingReplaceSteps::CreateUnnamed(directory);
        errno = route_ == Route::Named ? EOPNOTSUPP : EACCES;
        return -1;
    }
    std::int64_t Write(int fd, const char* data, std::size_t size) override {
        return FailingReplaceSteps::Write(fd, data, std::min(size, kMostBytesAWrite));
    }

private:
    Route route_;
};

class ProfileFileFaultTest : public TempConfigHome {
protected:
    // A file with something of everything a user's file may hold.
    static constexpr char kOldText[] =
        "; my settings\r\n[Other]\r\ndx=99\r\n\r\n[veltra]\r\nSPEED = 30\r\n"
        "; colour\r\nInterval\t=\t900\r\n\r\n[Last]\r\nx=y";

    void WriteOldFile() {
        WriteText("VELTRA.INI", kOldText);
        std::filesystem::permissions(PathOf("VELTRA.INI"), std::filesystem::perms(0640));
    }

    static std::string NewText() {
        std::string expected = kOldText;
        return expected.replace(expected.find("30"), 2, "5");
    }

    // Each step of the route fails in turn at its first call, its second, and
    // so on until the write has no call left to fail and goes through.
    // Only a write in place may leave part of the new text.
    void FailEveryCallOfEveryStep(Route route, const std::vector<Step>& steps) {
        for (const Step step : steps) {
            for (int call = 1;; ++call) {
                ASSERT_LT(call, 1000) << "the write never went through";
                SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) + ", call " +
                             std::to_string(call));
                WriteOldFile();
                ShortWriteFailingSteps failing(route, step, call);
                try {
                    ProfileFile("VELTRA.INI", failing).WriteInteger("VELTRA", "Speed", 5);
                } catch (const ProfileWriteError&) {
                    if (route != Route::InPlace) {
                        EXPECT_EQ(TextOf("VELTRA.INI"), kOldText);
                    }
                    EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0640u);
                    EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"});
                    continue;
                }
                // No call left to fail: the write went through, and only its key changed.
                EXPECT_GT(call, 1);
                if (step == Step::Write) {
                    EXPECT_GT(call, 10) << "the writes were not cut short";
                }
                EXPECT_EQ(TextOf("VELTRA.INI"), NewText());
                EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0640u);
                EXPECT_EQ(NamesIn(home_), std::set<std::string>{"VELTRA.INI"});
                break;
            }
        }
    }
};

TEST_F(ProfileFileFaultTest, AFailureAtAnyCallOfAWriteKeepsTheOldFileByteForByte) {
    FailEveryCallOfEveryStep(Route::Unnamed, {Step::OpenForWriting, Step::CreateUnnamed,
                                              Step::Write, Step::Flush, Step::Name, Step::Rename});
    FailEveryCallOfEveryStep(Route::Named, {Step::OpenForWriting, Step::CreateTemporary,
                                            Step::Write, Step::Flush, Step::Rename});
}

// Written in place, the file is not replaced in one step, so a failure may
// leave part of the new text; but it is reported, and nothing else is left.
TEST_F(ProfileFileFaultTest, AFailureAtAnyCallOfAWriteInPlaceIsReported) {
    FailEveryCallOfEveryStep(Route::InPlace,
                             {Step::OpenForWriting, Step::Write, Step::Truncate, Step::Flush});
}

}  // namespace
}  // namespace veltra
