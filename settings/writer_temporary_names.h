#pragma once

#include <filesystem>
#include <string>

namespace veltra {

// The names of the temporary files that a write of a file puts beside it,
// ".NAME.writing-" and six random letters and digits, and of the backup of the
// old file that a system's last step may keep beside one a moment, the same
// name and ".old". A killed writer may leave either behind; the next write of
// the same file removes them.

// A new, random name for one of `target`'s temporary files, beside it.
std::filesystem::path NewTemporaryName(const std::filesystem::path& target);

// The backup beside the temporary file `temporary`.
std::filesystem::path BackupOf(const std::filesystem::path& temporary);

// Whether `name` is that of a temporary file of `target`, or of its backup.
bool IsWriterFileOf(const std::filesystem::path& target, const std::filesystem::path& name);

}  // namespace veltra
