#include "saver_child.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "module_identity.h"

namespace veltra {

bool SaverChild::Start() {
    if (Runs()) return true;
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a copy of a threaded process.
    char program[] = "/proc/self/exe";
    char name[] = "veltra";
    char saverSwitch[] = "/s";
    char* const arguments[] = {name, saverSwitch, nullptr};
    const pid_t parent = getpid();
    sigset_t none;
    sigemptyset(&none);

    const pid_t pid = fork();
    if (pid < 0) {
        std::fprintf(stderr, "%s: the saver could not be started: %s\n", kProgramName, std::strerror(errno));
        return false;
    }
    if (pid == 0) {
        sigprocmask(SIG_SETMASK, &none, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The watcher may have ended before the line above.
        if (getppid() != parent) _exit(0);
        execv(program, arguments);
        _exit(127);
    }
    pid_ = pid;
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd_ < 0) {
        // A saver whose end the loop cannot see would never be started again.
        std::fprintf(stderr, "%s: the saver's end cannot be watched: %s\n", kProgramName, std::strerror(errno));
        kill(pid_, SIGTERM);
        Reap();
        return false;
    }
    endNotice_ = std::make_unique<QSocketNotifier>(pidfd_, QSocketNotifier::Read);
    QObject::connect(endNotice_.get(), &QSocketNotifier::activated, [this] {
        Reap();
        ended_();
    });
    return true;
}

void SaverChild::Reap() {
    endNotice_.reset();
    if (pidfd_ >= 0) close(pidfd_);
    pidfd_ = -1;
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

SaverChild::~SaverChild() {
    if (!Runs()) return;
    kill(pid_, SIGTERM);
    Reap();
}

}  // namespace veltra
