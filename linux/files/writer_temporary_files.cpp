#include "writer_temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string_view>

namespace veltra {
namespace {

constexpr std::string_view kRandomPart = "XXXXXX";

std::string Prefix(const std::filesystem::path& target) {
    // Appended rather than "." + name: GCC 12 takes the insert at the front
    // that such a sum makes for an overlapping copy (-Wrestrict).
    return std::string(".").append(target.filename().string()).append(".writing-");
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes `name` from the directory when it is a dead writer's temporary file.
// The lock is taken before the name is looked at again, so a living writer
// that renames its file away meanwhile keeps it.
void RemoveIfDead(int directory, const char* name) {
    const int fd = openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened, named;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(directory, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named)) {
        unlinkat(directory, name, 0);
    }
    close(fd);
}

}  // namespace

std::string WriterTemporaryTemplate(const std::filesystem::path& target) {
    return (target.parent_path() / (Prefix(target) + std::string(kRandomPart))).string();
}

std::string FilledTemplate(std::string pathTemplate) {
    static constexpr std::string_view kCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
    for (std::size_t i = pathTemplate.size() - kRandomPart.size(); i < pathTemplate.size(); ++i)
        pathTemplate[i] = kCharacters[pick(random)];
    return pathTemplate;
}

void HoldAsLivingWriter(int fd) { flock(fd, LOCK_EX); }

void RemoveTemporariesOfDeadWriters(const std::filesystem::path& target) {
    DIR* directory = opendir(target.parent_path().c_str());
    if (directory == nullptr) return;
    const std::string prefix = Prefix(target);
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + kRandomPart.size() && name.starts_with(prefix))
            RemoveIfDead(dirfd(directory), entry->d_name);
    }
    closedir(directory);
}

}  // namespace veltra
