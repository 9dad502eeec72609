#include "linux_file_replace_steps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "file_protection.h"
#include "open_file.h"
#include "writer_temporary_names.h"

namespace veltra {
namespace {

// Where a process finds its open files by number, to link one into a directory.
std::string ProcPathOf(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// What a failed create of a file in a directory means for the write.
StepResult CreateFailure(int error) {
    return error == EACCES || error == EPERM ? StepResult::DirectoryRefuses : StepResult::Failed;
}

// The system's CreateUnnamedFile.
int CreateUnnamed(const std::filesystem::path& directory) {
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

// The directory of `file`, to name files in it by their own names alone: a
// temporary name longer than the target's then still fits where the target's
// whole path just fits.
int OpenDirectoryOf(const std::filesystem::path& file) {
    return open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Gives the new file open as `fresh` the protection of the old one open as `old`.
bool GiveProtectionOf(const OpenedFile& old, const OpenedFile& fresh) {
    struct stat status;
    if (fstat(old.number, &status) != 0) return false;
    const auto protection = ProtectionOf(old.number, status);
    return protection && GiveProtection(fresh.number, *protection);
}

// Makes the rename itself last through a crash. The new file is complete
// either way, so a failure here fails nothing.
void FlushDirectory(const std::filesystem::path& directory) {
    const OpenFile opened(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.fd >= 0) fsync(opened.fd);
}

class LinuxFileReplaceSteps : public FileReplaceSteps {
public:
    explicit LinuxFileReplaceSteps(CreateUnnamedFile createUnnamed) : createUnnamed_(createUnnamed) {}

    StepResult OpenForWriting(const std::filesystem::path& file, OpenedFile& opened) override {
        const int fd = open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT ? StepResult::Missing : StepResult::Failed;
        opened.number = fd;
        struct stat status;
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return StepResult::Done;
        Close(opened);
        return StepResult::Failed;
    }

    StepResult CreateTemporary(const std::filesystem::path& target, const OpenedFile& replaced,
                               TemporaryFile& created) override {
        const StepResult made = CreateNewFile(target, created);
        if (made != StepResult::Done) return made;
        // A living writer's for as long as it holds this lock.
        flock(created.file.number, LOCK_EX);
        if (!replaced.IsOpen() || GiveProtectionOf(replaced, created.file)) return StepResult::Done;
        Discard(created);
        return StepResult::Failed;
    }

    StepResult Write(const OpenedFile& file, std::string_view data, std::size_t& written) override {
        for (;;) {
            const ssize_t result = write(file.number, data.data(), data.size());
            if (result > 0) {
                written = static_cast<std::size_t>(result);
                return StepResult::Done;
            }
            if (result < 0 && errno == EINTR) continue;
            return StepResult::Failed;
        }
    }

    StepResult Seek(const OpenedFile& file, std::uint64_t offset) override {
        return DoneIf(lseek(file.number, static_cast<off_t>(offset), SEEK_SET) >= 0);
    }

    StepResult Flush(const OpenedFile& file) override { return DoneIf(fsync(file.number) == 0); }

    StepResult MoveIntoPlace(TemporaryFile& temporary,
                             const std::filesystem::path& target) override {
        if (temporary.name.empty() && NameUnnamed(temporary, target) != StepResult::Done) {
            return StepResult::Failed;
        }
        // Renamed while still held open, so that no other write takes the
        // named file for a dead writer's.
        const OpenFile directory(OpenDirectoryOf(target));
        if (directory.fd < 0 || renameat(directory.fd, temporary.name.filename().c_str(), directory.fd,
                                         target.filename().c_str()) != 0)
            return StepResult::Failed;
        FlushDirectory(target.parent_path());
        return StepResult::Done;
    }

    void Close(OpenedFile& file) override {
        if (file.IsOpen()) close(file.number);
        file.number = -1;
    }

    void Discard(TemporaryFile& temporary) override {
        if (!temporary.name.empty()) {
            const OpenFile directory(OpenDirectoryOf(temporary.name));
            if (directory.fd >= 0) unlinkat(directory.fd, temporary.name.filename().c_str(), 0);
        }
        Close(temporary.file);
    }

    // The lock is taken before the name is looked at again, so a living
    // writer that renames its file away meanwhile keeps it. Where the file
    // system has no locks to take, nothing is removed.
    void RemoveIfDead(const std::filesystem::path& file) override {
        const OpenFile directory(OpenDirectoryOf(file));
        if (directory.fd < 0) return;
        const std::string name = file.filename().string();
        const OpenFile opened(openat(directory.fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (opened.fd < 0) return;
        struct stat status, named;
        if (fstat(opened.fd, &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == geteuid() && flock(opened.fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(directory.fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(status, named)) {
            unlinkat(directory.fd, name.c_str(), 0);
        }
    }

private:
    // The new file for the new text, without its protection yet.
    StepResult CreateNewFile(const std::filesystem::path& target, TemporaryFile& created) {
        const int unnamed = createUnnamed_(target.parent_path());
        if (unnamed >= 0) {
            created.file.number = unnamed;
            return StepResult::Done;
        }
        if (errno != EOPNOTSUPP) return CreateFailure(errno);
        const OpenFile directory(OpenDirectoryOf(target));
        if (directory.fd < 0) return StepResult::Failed;
        return OnAFreeTemporaryName(target, [&](const std::filesystem::path& name) {
            // Exclusive, so that it never opens anything already there, a link included.
            const int fd = openat(directory.fd, name.filename().c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) return errno == EEXIST ? StepResult::Taken : CreateFailure(errno);
            created = {{fd}, name};
            return StepResult::Done;
        });
    }

    // Gives the complete unnamed file a temporary name, the last step before the rename.
    static StepResult NameUnnamed(TemporaryFile& temporary, const std::filesystem::path& target) {
        const std::string procPath = ProcPathOf(temporary.file.number);
        const OpenFile directory(OpenDirectoryOf(target));
        if (directory.fd < 0) return StepResult::Failed;
        return OnAFreeTemporaryName(target, [&](const std::filesystem::path& name) {
            const int linked = linkat(AT_FDCWD, procPath.c_str(), directory.fd,
                                      name.filename().c_str(), AT_SYMLINK_FOLLOW);
            if (linked != 0) return errno == EEXIST ? StepResult::Taken : StepResult::Failed;
            temporary.name = name;
            return StepResult::Done;
        });
    }

    CreateUnnamedFile createUnnamed_;
};

}  // namespace

std::unique_ptr<FileReplaceSteps> LinuxFileReplaceStepsWith(CreateUnnamedFile createUnnamed) {
    return std::make_unique<LinuxFileReplaceSteps>(createUnnamed);
}

FileReplaceSteps& SystemFileReplaceSteps() {
    static const std::unique_ptr<FileReplaceSteps> steps = LinuxFileReplaceStepsWith(CreateUnnamed);
    return *steps;
}

}  // namespace veltra
