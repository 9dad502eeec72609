#pragma once

#include <memory>

#include "file_replace_steps.h"
#include "move_into_place.h"

namespace veltra {

// The steps of a file replacement on Windows (SystemFileReplaceSteps): the C
// run time's descriptors, and the system's own replacement for the move into
// place (move_into_place.h), which carries the old file's attributes and
// access rules over to the new one. Windows has no file without a name: the
// temporary file has its name from the start, and is held without leave to
// delete it, which marks it as a living writer's. A step that another
// program's hold on a file refuses for the moment is Held.
//
// These steps with `moveCalls` for the move into place, which must outlive
// them: the system's own in SystemFileReplaceSteps(), a test's faulty calls.
std::unique_ptr<FileReplaceSteps> WinFileReplaceStepsWith(MoveCalls& moveCalls);

}  // namespace veltra
