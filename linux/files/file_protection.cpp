#include "file_protection.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace veltra {
namespace {

// Where Linux file systems keep a file's access ACL.
constexpr char kAccessAcl[] = "system.posix_acl_access";

// The errors that mean that the file has no ACL, or that its file system has none.
bool MeansNoAcl(int error) { return error == ENODATA || error == ENOTSUP || error == EOPNOTSUPP; }

// Gives the file open as `fd` the access ACL `acl`, or none when `acl` is
// empty: a new file takes one from its directory's default ACL, which the
// old file may never have had.
bool SetAccessAcl(int fd, const std::string& acl) {
    if (!acl.empty()) return fsetxattr(fd, kAccessAcl, acl.data(), acl.size(), 0) == 0;
    return fremovexattr(fd, kAccessAcl) == 0 || MeansNoAcl(errno);
}

// The bits for a new file that could not take the old one's group or ACL,
// such that nobody may do more with it than with the old file. Everyone but
// the owner gets only what both the old group and all others had: those of
// the old group who are not in the new file's group now count among the
// others, and the new group's members counted among the others before. An
// ACL may have held single users and groups back from what the bits allow,
// which no bits can say again, so a file that had one is left to its owner.
mode_t BitsThatGrantNothingNew(const FileProtection& old) {
    const mode_t owner = old.mode & S_IRWXU;
    if (!old.accessAcl.empty()) return owner;
    const mode_t groupAndOthers = (old.mode >> 3) & old.mode & S_IRWXO;
    return owner | groupAndOthers << 3 | groupAndOthers;
}

}  // namespace

std::optional<FileProtection> ProtectionOf(int fd, const struct stat& status) {
    FileProtection protection{status.st_mode & 07777, status.st_gid, {}};
    const ssize_t size = fgetxattr(fd, kAccessAcl, nullptr, 0);
    if (size < 0) {
        if (MeansNoAcl(errno)) return protection;
        return std::nullopt;
    }
    protection.accessAcl.resize(static_cast<std::size_t>(size));
    const ssize_t read = fgetxattr(fd, kAccessAcl, protection.accessAcl.data(), size);
    // ERANGE: the ACL grew in between.
    if (read < 0) return std::nullopt;
    protection.accessAcl.resize(static_cast<std::size_t>(read));
    return protection;
}

bool GiveProtection(int fd, const FileProtection& old) {
    // The group before the bits, since a change of group clears the set-id bits.
    if (fchown(fd, static_cast<uid_t>(-1), old.group) == 0 && SetAccessAcl(fd, old.accessAcl))
        return fchmod(fd, old.mode) == 0;
    return fchmod(fd, BitsThatGrantNothingNew(old)) == 0;
}

}  // namespace veltra
