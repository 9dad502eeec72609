#pragma once

namespace veltra {

// From now on SIGTERM and SIGINT end the process at once with exit code 0, a
// frame's wait included. A host ends the saver so, and that is a normal end.
void EndOnTerminationSignals();

}  // namespace veltra
