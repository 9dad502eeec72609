#include "move_into_place.h"

#include "writer_temporary_names.h"

namespace veltra {
namespace {

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The refusals that a program holding a file open gives: a virus scanner
// reading the file just written, an indexer, a backup.
bool HeldByAnotherProgram(DWORD error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT: return true;
    default: return false;
    }
}

StepResult Failed(DWORD error) {
    return HeldByAnotherProgram(error) ? StepResult::Held : StepResult::Failed;
}

}  // namespace

DWORD MoveCalls::Replace(const std::wstring& replaced, const std::wstring& replacement,
                         const std::wstring& backup) {
    return ReplaceFileW(replaced.c_str(), replacement.c_str(), backup.c_str(),
                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
               ? 0
               : GetLastError();
}

DWORD MoveCalls::Move(const std::wstring& from, const std::wstring& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : GetLastError();
}

MoveCalls& SystemMoveCalls() {
    static MoveCalls calls;
    return calls;
}

StepResult MoveIntoPlace(const std::wstring& replacement, const std::wstring& replaced,
                         MoveCalls& calls) {
    // Unique as the temporary name is, and found by the clean-up of killed
    // writers' files as that name is.
    const std::wstring backup = BackupOf(replacement).wstring();
    if (Exists(replaced)) {
        // The replacement keeps the old file's attributes and access rules, as
        // a write on Linux keeps the permission bits.
        const DWORD error = calls.Replace(replaced, replacement, backup);
        if (error == 0) {
            DeleteFileW(backup.c_str());
            return StepResult::Done;
        }
        if (Exists(replaced)) return Failed(error);
        // Half way: the old file has left its name, to the backup's
        // (ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) or for good
        // (ERROR_UNABLE_TO_MOVE_REPLACEMENT, as without a backup).
    }
    const DWORD error = calls.Move(replacement, replaced);
    if (error == 0) {
        DeleteFileW(backup.c_str());
        return StepResult::Done;
    }
    if (Exists(backup)) calls.Move(backup, replaced);
    return Failed(error);
}

}  // namespace veltra
