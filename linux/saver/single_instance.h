#pragma once

#include <string>
#include <vector>

namespace veltra {

// The mark that this program is running: an exclusive lock on a file, held by
// an open descriptor for as long as the object lives. The kernel drops it when
// the process ends in any way, so a lock is never left stale.
class SingleInstance {
public:
    // Takes the lock on the first of LockFileCandidates() that can be used.
    SingleInstance();
    // Tries the files in order: the first that opens as a private lock file of
    // this user is the one, whether this instance gets its lock or another
    // instance holds it. A file that cannot be opened, or is not the user's own
    // plain file, is passed over.
    explicit SingleInstance(const std::vector<std::string>& lockFiles);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance holds the lock: this one must end.
    bool AnotherInstanceRuns() const { return anotherRuns_; }

    // The file whose lock decided, or empty when no candidate could be used.
    // Then the program runs unguarded rather than not at all: the last place
    // is a shared temporary directory, and refusing there would let any other
    // user keep this one's saver from ever starting by planting a file.
    const std::string& LockFile() const { return lockFile_; }

    // $XDG_RUNTIME_DIR/veltra.lock when that is a directory of this user that
    // no one else may write to, then a file in the temporary directory with
    // the user's id in its name.
    static std::vector<std::string> LockFileCandidates();

private:
    int fd_ = -1;
    bool anotherRuns_ = false;
    std::string lockFile_;
};

}  // namespace veltra
