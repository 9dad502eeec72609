// The steps of a file replacement on Linux: a temporary file without a name
// where the file system allows it, held by a lock while its writer lives, and
// renamed over the old file once complete.
#include "file_replace_steps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "file_protection.h"
#include "open_file.h"

namespace veltra {
namespace {

// Where a process finds its open files by number, to link one into a directory.
std::string ProcPathOf(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A new file is a living writer's for as long as its writer holds this lock on
// it: the kernel lets go of every lock of a process that ends.
int HeldAsLivingWriter(int fd) {
    if (fd >= 0) flock(fd, LOCK_EX);
    return fd;
}

// Makes a rename last through a crash. The new file is complete either way,
// so a failure here fails nothing.
void FlushDirectory(const std::filesystem::path& directory) {
    const OpenFile opened(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.fd >= 0) fsync(opened.fd);
}

// Files made by O_TMPFILE, named by a link from their /proc entry.
class LinuxUnnamedFiles : public UnnamedFiles {
public:
    int CreateUnnamed(const std::string& directory) override {
        // A plain user cannot link an unnamed file by descriptor alone, so
        // without /proc there is none.
        if (access("/proc/self/fd", X_OK) != 0) {
            errno = EOPNOTSUPP;
            return -1;
        }
        const int fd = open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        // Kernels from before O_TMPFILE see a plain open of the directory for writing.
        if (fd < 0 && (errno == EISDIR || errno == EINVAL)) errno = EOPNOTSUPP;
        return HeldAsLivingWriter(fd);
    }

    int Name(int fd, const std::string& path) override {
        return linkat(AT_FDCWD, ProcPathOf(fd).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    }
};

}  // namespace

int FileReplaceSteps::OpenForWriting(const std::string& path) {
    // Without waiting on a pipe.
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool FileReplaceSteps::IsRegularFile(int fd) {
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool FileReplaceSteps::CopyProtection(int from, int to) {
    struct stat status;
    if (fstat(from, &status) != 0) return false;
    const std::optional<FileProtection> protection = ProtectionOf(from, status);
    return protection && GiveProtection(to, *protection);
}

int FileReplaceSteps::CreateTemporary(const std::string& path) {
    return HeldAsLivingWriter(open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
}

UnnamedFiles* FileReplaceSteps::Unnamed() {
    static LinuxUnnamedFiles files;
    return &files;
}

std::int64_t FileReplaceSteps::Write(int fd, const char* data, std::size_t size) {
    return write(fd, data, size);
}

int FileReplaceSteps::Truncate(int fd, std::int64_t length) { return ftruncate(fd, length); }

int FileReplaceSteps::Flush(int fd) { return fsync(fd); }

// Renamed while still held open, so that no other write takes the named file
// for a dead writer's.
int FileReplaceSteps::Rename(int&, const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return -1;
    FlushDirectory(std::filesystem::path(to).parent_path());
    return 0;
}

// The lock is taken before the name is looked at again, so a living writer
// that renames its file away meanwhile keeps it. Where the file system has no
// locks to take, nothing is removed.
void FileReplaceSteps::RemoveIfDead(const std::string& path) {
    const OpenFile opened(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (opened.fd < 0) return;
    struct stat status, named;
    if (fstat(opened.fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
        flock(opened.fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &named) == 0 &&
        SameFile(status, named)) {
        unlink(path.c_str());
    }
}

void FileReplaceSteps::Close(int fd) { close(fd); }

FileReplaceSteps& SystemFileReplaceSteps() {
    static FileReplaceSteps steps;
    return steps;
}

}  // namespace veltra
