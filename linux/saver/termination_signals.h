#pragma once

namespace veltra {

// From now on SIGTERM and SIGINT end the process at once with exit code 0, a
// frame's wait included. A screen saver that runs Veltra in a window of its
// own ends it so, and that is a normal end.
void EndOnTerminationSignals();

}  // namespace veltra
