#pragma once

#include <optional>

namespace veltra {

// `veltra --idle [SECONDS]`: stays in the session and starts the saver when it
// has been idle for SECONDS (600 unless given), honouring the inhibitors of
// players and of the desktop. Nothing when the first argument is not --idle;
// otherwise the watcher's exit code once it ends: 0 when its display or
// compositor has gone or another watcher runs there already, 1 for bad
// arguments or when the session has no idle source.
std::optional<int> RunIdleWatcherIfAsked(int argc, char** argv);

}  // namespace veltra
