#pragma once

#include "file_replace_steps.h"

namespace veltra {

// The steps of a file replacement on Linux (SystemFileReplaceSteps): the new
// text goes into an unnamed file (O_TMPFILE), which gets its temporary name by
// a link from /proc only once it is complete, right before the rename over the
// old file. The new file takes the old one's group, ACL and bits when it is
// made (file_protection.h), and is held by a lock as a living writer's: the
// kernel lets go of every lock of a process that ends.
//
// The same steps as they are on a file system without unnamed files, as some
// network ones: the temporary file has its name from the start.
FileReplaceSteps& StepsWithoutUnnamedFiles();

}  // namespace veltra
