// A settings write on Windows, with a failure injected at any call of any step,
// and with the file held open by another program.
#include "atomic_file_replace.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "every_call_failing.h"
#include "forwarding_replace_steps.h"
#include "scratch_folder.h"

namespace veltra {
namespace {

using Step = FailingReplaceSteps::Step;

constexpr char kOldText[] = "; mine\r\n[Other]\r\ndx=99\r\n[VELTRA]\r\nSpeed=30\r\n";
constexpr char kNewText[] = "; mine\r\n[Other]\r\ndx=99\r\n[VELTRA]\r\nSpeed=5\r\n";
// The same change as a write in place makes it: the value keeps its width.
constexpr char kNewTextInPlace[] = "; mine\r\n[Other]\r\ndx=99\r\n[VELTRA]\r\nSpeed=5 \r\n";
constexpr FilePiece kInPlace[] = {{sizeof kOldText - 5, "5 "}};

// The system's steps, but for the open of the file to be replaced, which
// another program holds for its first `heldOpens` tries.
class HeldOpenSteps : public ForwardingReplaceSteps {
public:
    explicit HeldOpenSteps(int heldOpens) : heldOpens_(heldOpens) {}

    StepResult OpenForWriting(const std::filesystem::path& file, OpenedFile& opened) override {
        if (++opens <= heldOpens_) return StepResult::Held;
        return ForwardingReplaceSteps::OpenForWriting(file, opened);
    }

    int opens = 0;

private:
    int heldOpens_;
};

class AtomicFileReplaceTest : public ScratchFolder {
protected:
    bool Write(FileReplaceSteps& steps) {
        return ReplaceFileAtomically(PathOf("VELTRA.INI"), kNewText, steps, kInPlace);
    }

    // Every call of every step fails in turn. Only a write in place may leave
    // part of the new text, and only in the value it changes.
    void FailEveryCallWith(bool inPlace, std::initializer_list<Step> steps) {
        const auto writeOnce = [&](FileReplaceSteps& failing) {
            WriteText("VELTRA.INI", kOldText);
            const bool written = Write(failing);
            EXPECT_EQ(Names(), std::set<std::string>{"VELTRA.INI"});
            const std::string text = TextOf("VELTRA.INI");
            if (written) {
                EXPECT_EQ(text, inPlace ? kNewTextInPlace : kNewText);
            } else if (inPlace) {
                EXPECT_EQ(text.substr(0, kInPlace[0].offset), std::string(kOldText).substr(0, kInPlace[0].offset));
                EXPECT_EQ(text.substr(kInPlace[0].offset + 2), "\r\n");
            } else {
                EXPECT_EQ(text, kOldText);
            }
            return written;
        };
        FailEveryCallOfEveryStep(SystemFileReplaceSteps(), inPlace, steps,
                                 inPlace ? kInPlace[0].bytes.size() : sizeof kNewText - 1, writeOnce);
    }
};

TEST_F(AtomicFileReplaceTest, AFailureAtAnyCallOfAWriteKeepsTheOldFileByteForByte) {
    FailEveryCallWith(false, {Step::OpenForWriting, Step::CreateTemporary, Step::Write, Step::Flush,
                              Step::MoveIntoPlace});
}

TEST_F(AtomicFileReplaceTest, AFailureAtAnyCallOfAWriteInPlaceIsReportedAndTouchesOnlyItsValue) {
    FailEveryCallWith(true, {Step::OpenForWriting, Step::Write, Step::Seek, Step::Flush});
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

    OpenedFile opened;
    EXPECT_EQ(SystemFileReplaceSteps().OpenForWriting(PathOf("VELTRA.INI"), opened),
              StepResult::Held);
    EXPECT_FALSE(Write(SystemFileReplaceSteps()));
    CloseHandle(reader);
    EXPECT_EQ(TextOf("VELTRA.INI"), kOldText);
    EXPECT_EQ(Names(), std::set<std::string>{"VELTRA.INI"});
}

}  // namespace
}  // namespace veltra
