#pragma once

#include <string>
#include <vector>

namespace veltra {

// The mark that this program is running: a listening socket of an abstract
// name that holds the user's id, found by every start of that user whatever
// its environment, or else an exclusive lock on a file; held for as long as
// the object lives. The kernel lets go of both when the process ends in any
// way, so a lock is never left stale.
class SingleInstance {
public:
    // Takes the lock at ThisUsersSocketName(), else at LockFileCandidates().
    SingleInstance();
    // Takes the socket of this abstract name (without its leading NUL; empty
    // for none) or else, when another user holds the name (any local user may
    // take one), a lock file. The files are tried in order: the first that
    // opens as a private lock file of this user is the one, whether this
    // instance gets its lock or another instance holds it. A file that cannot
    // be opened, or is not the user's own plain file, is passed over. With
    // none left the program runs unguarded rather than not at all: the places
    // are shared ones, and refusing there would let any other user keep this
    // one's saver from ever starting.
    SingleInstance(const std::string& socketName, const std::vector<std::string>& lockFiles);
    // The files alone.
    explicit SingleInstance(const std::vector<std::string>& lockFiles)
        : SingleInstance(std::string(), lockFiles) {}
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance holds the lock: this one must end.
    bool AnotherInstanceRuns() const { return anotherRuns_; }

    // "veltra-UID". A test session (tests/test_session.sh marks its processes
    // with VELTRA_TEST_SESSION) gets a name of its own, so that tests side by
    // side do not refuse each other.
    static std::string ThisUsersSocketName();

    // $XDG_RUNTIME_DIR/veltra.lock when that is a directory of this user that
    // no one else may write to, then a file in the temporary directory with
    // the user's id in its name.
    static std::vector<std::string> LockFileCandidates();

private:
    // Takes the socket: true when it decided, this instance holding it or
    // another of this user's.
    bool TakeSocket(const std::string& name);
    void TakeLockFile(const std::vector<std::string>& lockFiles);

    int fd_ = -1;
    bool anotherRuns_ = false;
};

}  // namespace veltra
