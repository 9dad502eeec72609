#include "atomic_file_replace.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "writer_temporary_names.h"

namespace veltra {
namespace {

// As many links as the Linux kernel itself follows in one path lookup.
constexpr int kMostLinks = 40;

// Another program may hold a file for a moment (a virus scanner reading one
// just written, an indexer), and a system may then refuse to open or replace
// it: a step so refused is tried again a few times before the write fails.
constexpr int kMostTries = 5;
constexpr std::chrono::milliseconds kPauseBetweenTries{100};

// Where the file behind `file` lives: every link followed, a relative one from
// the directory that holds it. `file` itself when it is no link or nothing is
// there; empty when the links go round in a loop or cannot be read.
std::filesystem::path FollowLinks(std::filesystem::path file) {
    for (int followed = 0; followed < kMostLinks; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
            return file;
        }
        const auto target = std::filesystem::read_symlink(file, error);
        if (error) return {};
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return {};
}

// The step's result, once it is no refusal of the moment or the tries are up.
template <class Step>
StepResult TriedWhileHeld(Step step) {
    for (int tried = 1;; ++tried) {
        const StepResult result = step();
        if (result != StepResult::Held || tried == kMostTries) return result;
        std::this_thread::sleep_for(kPauseBetweenTries);
    }
}

// A writer holds its temporary file for as long as it has it open, so the
// ones nobody holds are those that killed writers left behind. A named
// temporary file is open a moment before its writer holds it: removed in that
// moment, it makes that write fail at its move, and no file is lost.
void RemoveTemporariesOfDeadWriters(const std::filesystem::path& target, FileReplaceSteps& steps) {
    // Stepped with an error code, so that a directory that cannot be read to
    // its end stops the clean-up and not the write.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(target.parent_path(), error), end;
         !error && entry != end; entry.increment(error)) {
        if (IsWriterFileOf(target, entry->path())) steps.RemoveIfDead(entry->path());
    }
}

// Closes a file of the steps on every way out of the scope that holds it.
class ClosedOnExit {
public:
    ClosedOnExit(FileReplaceSteps& steps, OpenedFile& file) : steps_(steps), file_(file) {}
    ClosedOnExit(const ClosedOnExit&) = delete;
    ClosedOnExit& operator=(const ClosedOnExit&) = delete;
    ~ClosedOnExit() { steps_.Close(file_); }

private:
    FileReplaceSteps& steps_;
    OpenedFile& file_;
};

bool WriteAll(const OpenedFile& file, std::string_view contents, FileReplaceSteps& steps) {
    while (!contents.empty()) {
        std::size_t written = 0;
        if (steps.Write(file, contents, written) != StepResult::Done || written == 0) return false;
        contents.remove_prefix(written);
    }
    return true;
}

// No cut: a file cut to its new length would lose its tail to a kill between
// the write and the cut. The pieces keep the length or run on at the end.
bool OverwriteInPlace(const OpenedFile& file, std::span<const FilePiece> pieces,
                      FileReplaceSteps& steps) {
    for (const FilePiece& piece : pieces) {
        if (steps.Seek(file, piece.offset) != StepResult::Done ||
            !WriteAll(file, piece.bytes, steps))
            return false;
    }
    return steps.Flush(file) == StepResult::Done;
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           FileReplaceSteps& steps, std::optional<std::span<const FilePiece>> inPlace) {
    const std::filesystem::path target = FollowLinks(file);
    if (target.empty()) return false;
    // A move over the file needs only the directory's leave; the open asks
    // the file's own protection.
    OpenedFile old;
    const ClosedOnExit oldClosed(steps, old);
    const StepResult opened = TriedWhileHeld([&] { return steps.OpenForWriting(target, old); });
    if (opened != StepResult::Done && opened != StepResult::Missing) return false;

    RemoveTemporariesOfDeadWriters(target, steps);
    TemporaryFile fresh;
    const ClosedOnExit freshClosed(steps, fresh.file);
    const StepResult created = steps.CreateTemporary(target, old, fresh);
    if (created != StepResult::Done) {
        // The one write that is not atomic.
        return old.IsOpen() && created == StepResult::DirectoryRefuses && inPlace &&
               OverwriteInPlace(old, *inPlace, steps);
    }
    // Of no more use, and a system's move into place may take no file that is open.
    steps.Close(old);
    // The flush reports every write error before the move.
    if (WriteAll(fresh.file, contents, steps) && steps.Flush(fresh.file) == StepResult::Done &&
        TriedWhileHeld([&] { return steps.MoveIntoPlace(fresh, target); }) == StepResult::Done) {
        return true;
    }
    steps.Discard(fresh);
    return false;
}

}  // namespace veltra
