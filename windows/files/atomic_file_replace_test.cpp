// A settings write on Windows, with a failure injected at any call of any step,
// and with the file held open by another program.
#include "atomic_file_replace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "failing_replace_steps.h"
#include "scratch_folder.h"

namespace veltra {
namespace {

using Step = FailingReplaceSteps::Step;

constexpr char kOldText[] = "; mine\r\n[Other]\r\ndx=99\r\n[VELTRA]\r\nSpeed=30\r\n";
constexpr char kNewText[] = "; mine\r\n[Other]\r\ndx=99\r\n[VELTRA]\r\nSpeed=5\r\n";

// The system calls, at most a few bytes a write so that a failure can strike
// between any two; a folder that takes no new file when `inPlace`.
class ShortWriteFailingSteps : public FailingReplaceSteps {
public:
    static constexpr std::size_t kMostBytesAWrite = 7;

    ShortWriteFailingSteps(bool inPlace, Step step, int failingCall)
        : FailingReplaceSteps(step, failingCall), inPlace_(inPlace) {}

    int CreateTemporary(const std::string& path) override {
        if (!inPlace_) return FailingReplaceSteps::CreateTemporary(path);
        errno = EACCES;
        return -1;
    }
    std::int64_t Write(int fd, const char* data, std::size_t size) override {
        return FailingReplaceSteps::Write(fd, data, std::min(size, kMostBytesAWrite));
    }

private:
    bool inPlace_;
};

// The system calls, but for the open of the file to be replaced, which
// another program holds for its first `heldOpens` tries.
class HeldOpenSteps : public FileReplaceSteps {
public:
    explicit HeldOpenSteps(int heldOpens) : heldOpens_(heldOpens) {}

    int OpenForWriting(const std::string& path) override {
        if (++opens <= heldOpens_) {
            errno = EBUSY;
            return -1;
        }
        return FileReplaceSteps::OpenForWriting(path);
    }

    int opens = 0;

private:
    int heldOpens_;
};

class AtomicFileReplaceTest : public ScratchFolder {
protected:
    bool Write(FileReplaceSteps& steps) { return ReplaceFileAtomically(PathOf("VELTRA.INI"), kNewText, steps); }

    // Each step fails in turn at its first call, its second, and so on until
    // the write has no call left to fail and goes through. Only a write in
    // place may leave part of the new text.
    void FailEveryCallOfEveryStep(bool inPlace, const std::vector<Step>& steps) {
        for (const Step step : steps) {
            for (int call = 1;; ++call) {
                ASSERT_LT(call, 1000) << "the write never went through";
                SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) + ", call " +
                             std::to_string(call));
                WriteText("VELTRA.INI", kOldText);
                ShortWriteFailingSteps failing(inPlace, step, call);
                const bool written = Write(failing);
                EXPECT_EQ(Names(), std::set<std::string>{"VELTRA.INI"});
                if (!written) {
                    if (!inPlace) {
                        EXPECT_EQ(TextOf("VELTRA.INI"), kOldText);
                    }
                    continue;
                }
                const std::size_t writes = sizeof kNewText / ShortWriteFailingSteps::kMostBytesAWrite;
                EXPECT_GT(call, step == Step::Write ? writes : 1) << "a failure went unreported";
                EXPECT_EQ(TextOf("VELTRA.INI"), kNewText);
                break;
            }
        }
    }
};

TEST_F(AtomicFileReplaceTest, AFailureAtAnyCallOfAWriteKeepsTheOldFileByteForByte) {
    FailEveryCallOfEveryStep(false, {Step::OpenForWriting, Step::CreateTemporary, Step::Write,
                                     Step::Flush, Step::Rename});
}

TEST_F(AtomicFileReplaceTest, AFailureAtAnyCallOfAWriteInPlaceIsReported) {
    FailEveryCallOfEveryStep(true, {Step::OpenForWriting, Step::Write, Step::Truncate, Step::Flush});
}

// A writer killed before its last step leaves its temporary file, and one
// killed inside it the backup of the old file.
TEST_F(AtomicFileReplaceTest, AWriteRemovesWhatKilledWritersLeft) {
    WriteText("VELTRA.INI", kOldText);
    WriteText(".VELTRA.INI.writing-k1lled", kNewText);
    WriteText(".VELTRA.INI.writing-k1lled.old", kOldText);

    EXPECT_TRUE(Write(SystemFileReplaceSteps()));
    EXPECT_EQ(Names(), std::set<std::string>{"VELTRA.INI"});
}

TEST_F(AtomicFileReplaceTest, AFileHeldOpenForAMomentIsWrittenOnceItIsLetGo) {
    WriteText("VELTRA.INI", kOldText);
    HeldOpenSteps steps(2);

    EXPECT_TRUE(Write(steps));
    EXPECT_EQ(steps.opens, 3);
    EXPECT_EQ(TextOf("VELTRA.INI"), kNewText);
}

// A reader that lets nobody write while it reads, as some scanners do.
TEST_F(AtomicFileReplaceTest, AFileHeldOpenForGoodRefusesTheWriteAndStaysAsItWas) {
    WriteText("VELTRA.INI", kOldText);
    const HANDLE reader = CreateFileW(PathOf("VELTRA.INI").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);

    EXPECT_EQ(SystemFileReplaceSteps().OpenForWriting(PathOf("VELTRA.INI").string()), -1);
    EXPECT_EQ(errno, EBUSY);
    EXPECT_FALSE(Write(SystemFileReplaceSteps()));
    CloseHandle(reader);
    EXPECT_EQ(TextOf("VELTRA.INI"), kOldText);
    EXPECT_EQ(Names(), std::set<std::string>{"VELTRA.INI"});
}

}  // namespace
}  // namespace veltra
