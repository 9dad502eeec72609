#pragma once

#include <filesystem>
#include <memory>

#include "file_replace_steps.h"

namespace veltra {

// The steps of a file replacement on Linux (SystemFileReplaceSteps): the new
// text goes into an unnamed file (O_TMPFILE), which gets its temporary name by
// a link from /proc only once it is complete, right before the rename over the
// old file. The new file takes the old one's group, ACL and bits when it is
// made (file_protection.h), and is held by a lock as a living writer's: the
// kernel lets go of every lock of a process that ends.
//
// Where the file system has no unnamed files, as some network ones, the
// temporary file has its name from the start.

// Creates and opens a new file in `directory` that has no name yet, mode 0600
// less the umask: its descriptor, or -1 and errno, EOPNOTSUPP where the file
// system has no such files or no name could be given to one later.
using CreateUnnamedFile = int (*)(const std::filesystem::path& directory);

// The steps with `createUnnamed` for their unnamed files: the system's own
// call in SystemFileReplaceSteps(), a test's that fails as a file system
// without such files does.
std::unique_ptr<FileReplaceSteps> LinuxFileReplaceStepsWith(CreateUnnamedFile createUnnamed);

}  // namespace veltra
