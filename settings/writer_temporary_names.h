#pragma once

#include <filesystem>

#include "file_replace_steps.h"

namespace veltra {

// The names of the temporary files that a write of a file puts beside it,
// ".NAME.writing-" and six random letters and digits (NAME cut short where the
// whole would pass the 255 bytes a name may have), and of the backup of the
// old file that a system's last step may keep beside one a moment, the same
// name and ".old". A killed writer may leave either behind; the next write of
// the same file removes them.

// A new, random name for one of `target`'s temporary files, beside it.
std::filesystem::path NewTemporaryName(const std::filesystem::path& target);

// The backup beside the temporary file `temporary`.
std::filesystem::path BackupOf(const std::filesystem::path& temporary);

// Whether `name` is that of a temporary file of `target`, or of its backup.
bool IsWriterFileOf(const std::filesystem::path& target, const std::filesystem::path& name);

// Random names tried for a temporary file before the write gives up; among
// 36^6 names, a second try is already rare.
constexpr int kMostTemporaryNameTries = 16;

// `use(name)` on new temporary names of `target` until it returns anything but
// Taken, which it gives back; Failed when every name was taken.
template <class UseName>
StepResult OnAFreeTemporaryName(const std::filesystem::path& target, UseName use) {
    for (int tried = 0; tried < kMostTemporaryNameTries; ++tried) {
        const StepResult result = use(NewTemporaryName(target));
        if (result != StepResult::Taken) return result;
    }
    return StepResult::Failed;
}

}  // namespace veltra
