#include "atomic_file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "file_protection.h"
#include "open_file.h"
#include "writer_temporary_files.h"

namespace veltra {
namespace {

// As many links as the kernel itself follows in one path lookup.
constexpr int kMostLinks = 40;

// Random names tried for the temporary file before the write gives up; among
// 62^6 names, a second try is already rare.
constexpr int kMostNameTries = 16;

// Where the file behind `file` lives: every link followed, a relative one from
// the directory that holds it. `file` itself when it is no link or nothing is
// there; empty when the links go round in a loop or cannot be read.
std::filesystem::path FollowLinks(std::filesystem::path file) {
    for (int followed = 0; followed < kMostLinks; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
            return file;
        }
        const auto target = std::filesystem::read_symlink(file, error);
        if (error) return {};
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return {};
}

bool WriteAll(int fd, std::string_view contents, FileReplaceSteps& steps) {
    while (!contents.empty()) {
        const ssize_t written = steps.Write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself last through a crash. The new file is complete
// either way, so a failure here fails nothing.
void FlushDirectory(const std::filesystem::path& directory) {
    const OpenFile opened(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.fd >= 0) fsync(opened.fd);
}

// A new file beside `target` for the new contents: one without a name where
// the file system has such files, else one named by the temporary template
// into `path`.
int CreateTemporary(const std::filesystem::path& target, FileReplaceSteps& steps,
                    std::string& path) {
    const int fd = steps.CreateUnnamed(target.parent_path().string());
    if (fd >= 0 || errno != EOPNOTSUPP) return fd;
    path = WriterTemporaryTemplate(target);
    return steps.CreateTemporary(path);
}

// Gives the complete unnamed file its temporary name, the last step before the rename.
bool NameTemporary(int fd, const std::filesystem::path& target, FileReplaceSteps& steps,
                   std::string& path) {
    for (int tried = 0; tried < kMostNameTries; ++tried) {
        const std::string name = FilledTemplate(WriterTemporaryTemplate(target));
        if (steps.Name(fd, name) == 0) {
            path = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool OverwriteInPlace(int fd, std::string_view contents, FileReplaceSteps& steps) {
    return WriteAll(fd, contents, steps) &&
           steps.Truncate(fd, static_cast<off_t>(contents.size())) == 0 && steps.Flush(fd) == 0;
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           FileReplaceSteps& steps) {
    const std::filesystem::path target = FollowLinks(file);
    if (target.empty()) return false;
    // A rename over the file needs only the directory's leave; the open asks
    // the file's own protection.
    const OpenFile old(steps.OpenForWriting(target.string()));
    if (old.fd < 0 && errno != ENOENT) return false;
    const bool replacing = old.fd >= 0;
    std::optional<FileProtection> protection;
    if (replacing) {
        struct stat oldStatus;
        if (fstat(old.fd, &oldStatus) != 0 || !S_ISREG(oldStatus.st_mode)) return false;
        protection = ProtectionOf(old.fd, oldStatus);
        if (!protection) return false;
    }

    RemoveTemporariesOfDeadWriters(target);
    std::string temporary;  // empty while the new file has no name
    const OpenFile fresh(CreateTemporary(target, steps, temporary));
    if (fresh.fd < 0) {
        const bool directoryRefuses = errno == EACCES || errno == EPERM;
        return replacing && directoryRefuses && OverwriteInPlace(old.fd, contents, steps);
    }
    HoldAsLivingWriter(fresh.fd);
    const bool complete = (!replacing || GiveProtection(fresh.fd, *protection)) &&
                          WriteAll(fresh.fd, contents, steps) && steps.Flush(fresh.fd) == 0 &&
                          (!temporary.empty() || NameTemporary(fresh.fd, target, steps, temporary));
    // Renamed while still held open, so that no other write takes the named
    // file for a dead writer's; the flush has reported every write error.
    if (!complete || steps.Rename(temporary, target.string()) != 0) {
        if (!temporary.empty()) unlink(temporary.c_str());
        return false;
    }
    FlushDirectory(target.parent_path());
    return true;
}

}  // namespace veltra
