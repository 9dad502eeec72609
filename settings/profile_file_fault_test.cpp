#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "failing_replace_steps.h"
#include "profile_file.h"
#include "profile_write_error.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

using Step = FailingReplaceSteps::Step;

// The system calls, but at most a few bytes a write, so that one file takes
// many writes and a failure can strike between any two of them.
class ShortWriteFailingSteps : public FailingReplaceSteps {
public:
    using FailingReplaceSteps::FailingReplaceSteps;
    static constexpr std::size_t kMostBytesAWrite = 7;

    ssize_t Write(int fd, const char* data, std::size_t size) override {
        return FailingReplaceSteps::Write(fd, data, std::min(size, kMostBytesAWrite));
    }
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

    mode_t Permissions() const {
        struct stat status;
        EXPECT_EQ(stat(PathOf("VELTRA.INI").c_str(), &status), 0);
        return status.st_mode & 07777;
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(home_))
            names.insert(entry.path().filename().string());
        return names;
    }
};

// Each step of the replace fails in turn at its first call, its second, and
// so on until the write has no call left to fail and goes through.
TEST_F(ProfileFileFaultTest, AFailureAtAnyCallOfAWriteKeepsTheOldFileByteForByte) {
    for (const Step step : {Step::CreateTemporary, Step::Write, Step::Flush, Step::Rename}) {
        for (int call = 1;; ++call) {
            SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) + ", call " +
                         std::to_string(call));
            WriteOldFile();
            ShortWriteFailingSteps steps(step, call);
            try {
                ProfileFile("VELTRA.INI", steps).WriteInteger("VELTRA", "Speed", 5);
            } catch (const ProfileWriteError&) {
                EXPECT_EQ(TextOf("VELTRA.INI"), kOldText);
                EXPECT_EQ(Permissions(), 0640u);
                EXPECT_EQ(Names(), std::set<std::string>{"VELTRA.INI"});
                continue;
            }
            // No call left to fail: the write went through, and only its key changed.
            EXPECT_GT(call, 1);
            if (step == Step::Write) {
                EXPECT_GT(call, 10) << "the writes were not cut short";
            }
            EXPECT_EQ(ProfileFile("VELTRA.INI").ReadInteger("VELTRA", "Speed", 0), 5);
            std::string expected = kOldText;
            expected.replace(expected.find("30"), 2, "5");
            EXPECT_EQ(TextOf("VELTRA.INI"), expected);
            EXPECT_EQ(Permissions(), 0640u);
            break;
        }
    }
}

}  // namespace
}  // namespace veltra
