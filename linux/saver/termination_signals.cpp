#include "termination_signals.h"

#include <signal.h>
#include <unistd.h>

namespace veltra {

namespace {

// The saver holds nothing that must be put back: the X server drops its
// windows and the kernel its lock when the process ends.
void EndNow(int) { _exit(0); }

}  // namespace

void EndOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = EndNow;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace veltra
