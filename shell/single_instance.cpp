#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace veltra {

SingleInstance::SingleInstance() : SingleInstance(LockFilePath()) {}

SingleInstance::SingleInstance(const std::string& lockFile) {
    // O_NOFOLLOW: in a shared temporary directory the name may have been
    // planted as a link to some other file.
    fd_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    struct stat status {};
    if (fstat(fd_, &status) != 0 || status.st_uid != getuid() || !S_ISREG(status.st_mode)) {
        close(fd_);
        fd_ = -1;
        return;
    }
    anotherRuns_ = flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) close(fd_);
}

std::string SingleInstance::LockFilePath() {
    // The runtime directory is the user's own; only an absolute one counts.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/veltra.lock";
    std::error_code ignored;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(ignored);
    if (temporary.empty()) temporary = "/tmp";
    return (temporary / ("veltra-" + std::to_string(getuid()) + ".lock")).string();
}

}  // namespace veltra
