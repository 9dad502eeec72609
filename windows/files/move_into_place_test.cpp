// The ways in which Windows documents that ReplaceFileW and MoveFileExW fail,
// injected at the last step of a settings write: whatever they leave, the file
// ends up with its old text or its new one, the write says which, and no other
// file is left beside it.
#include "move_into_place.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "atomic_file_replace.h"
#include "forwarding_replace_steps.h"
#include "scratch_folder.h"
#include "win_file_replace_steps.h"

namespace veltra {
namespace {

// What a failing ReplaceFileW has done before it reports its error.
enum class HalfWay {
    NothingMoved,     // both files keep their names
    OldFileGone,      // the old file deleted, the new one under its own name
    OldFileAtBackup,  // the old file under the backup's name, the new one under its own
};

constexpr int kEveryCall = 1000;

struct Fault {
    DWORD replaceError = 0;
    HalfWay halfWay = HalfWay::NothingMoved;
    int replaceFailures = 0;  // the first calls of Replace that fail so
    DWORD moveError = 0;
    int moveFailures = 0;  // the first moves of the new file that fail with moveError
};

// The system calls, but for the fault's first calls.
class FaultyMoveCalls : public MoveCalls {
public:
    explicit FaultyMoveCalls(Fault fault) : fault_(fault) {}

    DWORD Replace(const std::wstring& replaced, const std::wstring& replacement,
                  const std::wstring& backup) override {
        newFile_ = replacement;
        if (++replaceCalls_ > fault_.replaceFailures) {
            return MoveCalls::Replace(replaced, replacement, backup);
        }
        if (fault_.halfWay == HalfWay::OldFileGone) DeleteFileW(replaced.c_str());
        if (fault_.halfWay == HalfWay::OldFileAtBackup) MoveFileW(replaced.c_str(), backup.c_str());
        return fault_.replaceError;
    }

    DWORD Move(const std::wstring& from, const std::wstring& to) override {
        if (newFile_.empty()) newFile_ = from;
        if (from == newFile_ && ++newFileMoves_ <= fault_.moveFailures) return fault_.moveError;
        return MoveCalls::Move(from, to);
    }

private:
    Fault fault_;
    std::wstring newFile_;
    int replaceCalls_ = 0;
    int newFileMoves_ = 0;
};

// Steps that count the tries of their move into place.
class CountedMoves : public ForwardingReplaceSteps {
public:
    using ForwardingReplaceSteps::ForwardingReplaceSteps;

    StepResult MoveIntoPlace(TemporaryFile& temporary,
                             const std::filesystem::path& target) override {
        ++tries;
        return ForwardingReplaceSteps::MoveIntoPlace(temporary, target);
    }

    int tries = 0;
};

struct Case {
    const char* what;
    bool oldFile;
    Fault fault;
    bool written;
    int tries;
};

class MoveIntoPlaceTest : public ScratchFolder {};

TEST_F(MoveIntoPlaceTest, TheFileEndsWithItsOldTextOrItsNewOneAndTheWriteSaysWhich) {
    const Case cases[] = {
        {"ERROR_UNABLE_TO_MOVE_REPLACEMENT, the old file gone", true,
         {ERROR_UNABLE_TO_MOVE_REPLACEMENT, HalfWay::OldFileGone, 1}, true, 1},
        {"ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, the old file at the backup's name", true,
         {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, HalfWay::OldFileAtBackup, 1}, true, 1},
        {"ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, and the new file's move refused for a moment", true,
         {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, HalfWay::OldFileAtBackup, kEveryCall,
          ERROR_SHARING_VIOLATION, 2},
         true, 3},
        {"ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, and the new file's move refused for good", true,
         {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, HalfWay::OldFileAtBackup, kEveryCall,
          ERROR_ACCESS_DENIED, kEveryCall},
         false, 5},
        {"ERROR_UNABLE_TO_REMOVE_REPLACED for a moment", true,
         {ERROR_UNABLE_TO_REMOVE_REPLACED, HalfWay::NothingMoved, 2}, true, 3},
        {"ERROR_UNABLE_TO_MOVE_REPLACEMENT, the names kept, for a moment", true,
         {ERROR_UNABLE_TO_MOVE_REPLACEMENT, HalfWay::NothingMoved, 2}, true, 3},
        {"a sharing violation that lasts", true,
         {ERROR_SHARING_VIOLATION, HalfWay::NothingMoved, kEveryCall}, false, 5},
        {"a failure that is no moment's", true,
         {ERROR_DISK_FULL, HalfWay::NothingMoved, kEveryCall}, false, 1},
        {"no old file, the move refused for a moment", false,
         {0, HalfWay::NothingMoved, 0, ERROR_ACCESS_DENIED, 2}, true, 3},
        {"no old file, the move refused for good", false,
         {0, HalfWay::NothingMoved, 0, ERROR_ACCESS_DENIED, kEveryCall}, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(PathOf("VELTRA.INI"));
        if (c.oldFile) WriteText("VELTRA.INI", "[VELTRA]\r\nSpeed=30\r\n");
        FaultyMoveCalls calls(c.fault);
        const auto faultySteps = WinFileReplaceStepsWith(calls);
        CountedMoves steps(*faultySteps);

        const bool written = ReplaceFileAtomically(PathOf("VELTRA.INI"), "[VELTRA]\r\nSpeed=5\r\n", steps);

        EXPECT_EQ(written, c.written);
        EXPECT_EQ(steps.tries, c.tries);
        if (written) {
            EXPECT_EQ(TextOf("VELTRA.INI"), "[VELTRA]\r\nSpeed=5\r\n");
        } else if (c.oldFile) {
            EXPECT_EQ(TextOf("VELTRA.INI"), "[VELTRA]\r\nSpeed=30\r\n");
        }
        const std::set<std::string> left =
            written || c.oldFile ? std::set<std::string>{"VELTRA.INI"} : std::set<std::string>{};
        EXPECT_EQ(Names(), left);
    }
}

}  // namespace
}  // namespace veltra
