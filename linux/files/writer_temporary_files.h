#pragma once

#include <filesystem>
#include <string>

namespace veltra {

// The temporary files that a write of a file puts beside it, named
// ".NAME.writing-XXXXXX", and the clean-up after writers that were killed
// before their rename. A writer holds a lock on its temporary file for as long
// as it has it open, so one of these files that nobody holds is a dead
// writer's: the kernel lets go of every lock of a process that ends.

// The path of `target`'s temporary files, "XXXXXX" yet to be filled in.
std::string WriterTemporaryTemplate(const std::filesystem::path& target);

// `pathTemplate` with its trailing "XXXXXX" filled with random letters and digits.
std::string FilledTemplate(std::string pathTemplate);

// Marks the temporary file open as `fd` as a living writer's.
void HoldAsLivingWriter(int fd);

// Removes the temporary files of `target` that no living writer holds. Files
// of other users, and anything that is no regular file, stay; so does every
// file where the file system has no locks to take. A named temporary file is
// open a moment before its writer holds it: removed in that moment, it makes
// that write fail at its rename, and no file is lost.
void RemoveTemporariesOfDeadWriters(const std::filesystem::path& target);

}  // namespace veltra
