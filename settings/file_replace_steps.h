#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace veltra {

// A file that the steps have open, by the number its system knows it by. The
// replacement only hands it back to the steps that opened it.
struct OpenedFile {
    int number = -1;  // none below zero

    bool IsOpen() const { return number >= 0; }
};

// The new file that is to take the old one's place, beside it.
struct TemporaryFile {
    OpenedFile file;
    // Its path, one of the writer's temporary names (writer_temporary_names.h);
    // empty while it has none, where the system lets a file go without a name
    // until it is complete.
    std::filesystem::path name;
};

// What came of a step, as far as the replacement decides by it.
enum class StepResult {
    Done,
    Missing,           // nothing has the name that the step was given
    Held,              // another program holds the file for the moment: another try may succeed
    DirectoryRefuses,  // the directory takes no new file
    Taken,             // a temporary name that something has already
    Failed,            // anything else
};

// A step whose system call says only whether it succeeded.
inline StepResult DoneIf(bool succeeded) {
    return succeeded ? StepResult::Done : StepResult::Failed;
}

// The steps by which ReplaceFileAtomically (atomic_file_replace.h) replaces a
// file, each system's own: linux/files/ and windows/files/ implement every one.
// Production uses SystemFileReplaceSteps(); a test wraps them and makes one
// step fail to see that the old file survives (testing/failing_replace_steps.h).
class FileReplaceSteps {
public:
    virtual ~FileReplaceSteps() = default;

    // Opens `file` for writing, without changing it: the open asks the file's
    // own protection, which a move into place would pass by. Missing when
    // nothing is there; Failed for anything but a regular file, and never
    // waits on a pipe.
    virtual StepResult OpenForWriting(const std::filesystem::path& file, OpenedFile& opened) = 0;

    // Creates and opens a new file beside `target` for the new text of the
    // file open as `replaced` (none for a new file), exclusively, so that
    // nothing already there is ever opened. It is its writer's alone to read
    // and write (0600 less the umask) until it has the old file's protection,
    // which it gets here or at MoveIntoPlace, as its system does it. It is a
    // living writer's for as long as it is open (RemoveIfDead).
    // DirectoryRefuses when the directory takes no new file; a step that fails
    // leaves no file behind.
    virtual StepResult CreateTemporary(const std::filesystem::path& target,
                                       const OpenedFile& replaced, TemporaryFile& created) = 0;

    // Writes the start of `data`, at least one byte, and says how many in `written`.
    virtual StepResult Write(const OpenedFile& file, std::string_view data,
                             std::size_t& written) = 0;

    // Makes the next write go to `offset` bytes from the file's start.
    virtual StepResult Seek(const OpenedFile& file, std::uint64_t offset) = 0;

    // Waits until what was written is on the disk.
    virtual StepResult Flush(const OpenedFile& file) = 0;

    // Puts the complete temporary file in the place of `target`, so that
    // `target` holds its old text or the new one at every moment, a crash
    // included. Gives the file a name first where it has none.
    virtual StepResult MoveIntoPlace(TemporaryFile& temporary,
                                     const std::filesystem::path& target) = 0;

    // Closes `file` if it is open.
    virtual void Close(OpenedFile& file) = 0;

    // Removes and closes a temporary file that is not to take the old file's place.
    virtual void Discard(TemporaryFile& temporary) = 0;

    // Removes `file`, a temporary file of a writer of the same file or its
    // backup (writer_temporary_names.h), when it is a killed writer's: when no
    // living writer holds it and it is the user's own plain file.
    virtual void RemoveIfDead(const std::filesystem::path& file) = 0;
};

// The system's own steps.
FileReplaceSteps& SystemFileReplaceSteps();

}  // namespace veltra
