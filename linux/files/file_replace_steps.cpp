#include "file_replace_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace veltra {
namespace {

// Where a process finds its open files by number, to link one into a directory.
std::string ProcPathOf(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

int FileReplaceSteps::OpenForWriting(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int FileReplaceSteps::CreateUnnamed(const std::string& directory) {
    // An unnamed file gets its name by a link from its /proc entry; a plain
    // user cannot link it by descriptor alone, so without /proc there is none.
    if (access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // Kernels from before O_TMPFILE see a plain open of the directory for writing.
    if (fd < 0 && (errno == EISDIR || errno == EINVAL)) errno = EOPNOTSUPP;
    return fd;
}

int FileReplaceSteps::CreateTemporary(std::string& pathTemplate) {
    return mkostemp(pathTemplate.data(), O_CLOEXEC);
}

ssize_t FileReplaceSteps::Write(int fd, const char* data, std::size_t size) {
    return write(fd, data, size);
}

int FileReplaceSteps::Truncate(int fd, off_t length) { return ftruncate(fd, length); }

int FileReplaceSteps::Flush(int fd) { return fsync(fd); }

int FileReplaceSteps::Name(int fd, const std::string& path) {
    return linkat(AT_FDCWD, ProcPathOf(fd).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

int FileReplaceSteps::Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str());
}

FileReplaceSteps& SystemFileReplaceSteps() {
    static FileReplaceSteps steps;
    return steps;
}

}  // namespace veltra
