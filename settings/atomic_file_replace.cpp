#include "atomic_file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace veltra {
namespace {

// As many links as the kernel itself follows in one path lookup.
constexpr int kMostLinks = 40;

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
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           FileReplaceSteps& steps) {
    const std::filesystem::path target = FollowLinks(file);
    if (target.empty()) return false;
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing ? !S_ISREG(old.st_mode) : errno != ENOENT) return false;

    // Beside the target, so that the rename stays within one file system.
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = steps.CreateTemporary(temporary);
    if (fd < 0) return false;
    bool complete = (!replacing || fchmod(fd, old.st_mode & 07777) == 0) &&
                    WriteAll(fd, contents, steps) && steps.Flush(fd) == 0;
    complete = close(fd) == 0 && complete;
    if (!complete || steps.Rename(temporary, target.string()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    FlushDirectory(target.parent_path());
    return true;
}

}  // namespace veltra
