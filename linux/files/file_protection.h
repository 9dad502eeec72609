#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace veltra {

// Who may read and write a file that is about to be replaced by a new one,
// and how the new file is given the same. A new file is in its writer's
// group, with the bits it was made with and any ACL that its directory hands
// down, so the old file's group, bits and ACL are carried over. Its owner
// stays the writer: only root could give it to another user.
struct FileProtection {
    mode_t mode;            // the permission bits, set-id and sticky bits included
    gid_t group;
    std::string accessAcl;  // the ACL as the file system stores it; empty when there is none
};

// The protection of the old file open as `fd`, whose status is `status`;
// none when its ACL cannot be read.
std::optional<FileProtection> ProtectionOf(int fd, const struct stat& status);

// Gives the new file open as `fd` the group, ACL and bits of `old`. A writer
// may give a file only a group that it belongs to itself, and a file system
// may refuse an ACL: a new file that cannot have both gets bits under which
// nobody may do more with it than with the old file, which does not fail the
// write. False when the bits cannot be set.
bool GiveProtection(int fd, const FileProtection& old);

}  // namespace veltra
