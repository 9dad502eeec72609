#pragma once

#include <string>

namespace veltra {

// The mark that this program is running: an exclusive lock on a file, held by
// an open descriptor for as long as the object lives. The kernel drops it when
// the process ends in any way, so a lock is never left stale.
class SingleInstance {
public:
    // Takes the lock on LockFilePath().
    SingleInstance();
    explicit SingleInstance(const std::string& lockFile);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance holds the lock. A lock file that cannot be
    // opened, or that belongs to another user, guards nothing and refuses
    // nobody, so that no one else can keep the program from running.
    bool AnotherInstanceRuns() const { return anotherRuns_; }

    // $XDG_RUNTIME_DIR/veltra.lock, or, without that directory, a file in the
    // temporary directory with the user's id in its name.
    static std::string LockFilePath();

private:
    int fd_ = -1;
    bool anotherRuns_ = false;
};

}  // namespace veltra
