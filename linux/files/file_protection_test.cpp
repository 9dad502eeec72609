#include <endian.h>
#include <gtest/gtest.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "atomic_file_replace.h"
#include "plain_user.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

constexpr char kAccessAcl[] = "system.posix_acl_access";
constexpr char kDefaultAcl[] = "system.posix_acl_default";

struct AclEntry {
    uint16_t tag;
    uint16_t rights;
    uint32_t id = ACL_UNDEFINED_ID;  // the user's or group's, for ACL_USER and ACL_GROUP
};

// An ACL as Linux file systems store it: its version, then its entries in the
// order of their tags and ids, little-endian.
std::string StoredAcl(std::initializer_list<AclEntry> entries) {
    std::string stored;
    const auto append = [&](auto value) {
        stored.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(htole32(POSIX_ACL_XATTR_VERSION));
    for (const AclEntry& entry : entries) {
        append(htole16(entry.tag));
        append(htole16(entry.rights));
        append(htole32(entry.id));
    }
    return stored;
}

// An ACL that gives the user "daemon" `daemonRights` beside read and write for
// the file's owner, read for its group and `othersRights` for everyone else.
std::string AclNamingDaemon(uint16_t daemonRights, uint16_t othersRights) {
    const passwd* daemon = getpwnam("daemon");
    EXPECT_NE(daemon, nullptr) << "no user \"daemon\"";
    return StoredAcl({{ACL_USER_OBJ, ACL_READ | ACL_WRITE},
                      {ACL_USER, daemonRights, daemon ? daemon->pw_uid : 1},
                      {ACL_GROUP_OBJ, ACL_READ},
                      {ACL_MASK, static_cast<uint16_t>(ACL_READ | daemonRights)},
                      {ACL_OTHER, othersRights}});
}

class FileProtectionTest : public TempConfigHome {
protected:
    // The old VELTRA.INI, of `user` and of `group`, with `mode`.
    void WriteOldFile(const PlainUser& user, gid_t group, mode_t mode) {
        WriteText("VELTRA.INI", "old");
        user.Own(PathOf("VELTRA.INI"));
        ASSERT_EQ(chown(PathOf("VELTRA.INI").c_str(), static_cast<uid_t>(-1), group), 0);
        ASSERT_EQ(chmod(PathOf("VELTRA.INI").c_str(), mode), 0);
    }

    // Gives `path` the ACL `acl` of kind `kind`; false where the file system has no ACLs.
    static bool GiveAcl(const std::filesystem::path& path, const char* kind,
                        const std::string& acl) {
        if (setxattr(path.c_str(), kind, acl.data(), acl.size(), 0) == 0) return true;
        EXPECT_TRUE(errno == ENOTSUP || errno == EOPNOTSUPP) << path << ": errno " << errno;
        return false;
    }

    // The file's access ACL as stored; empty when it has none.
    static std::string AccessAclOf(const std::filesystem::path& path) {
        std::string acl(1024, '\0');
        const ssize_t size = getxattr(path.c_str(), kAccessAcl, acl.data(), acl.size());
        EXPECT_TRUE(size >= 0 || errno == ENODATA) << path << ": errno " << errno;
        acl.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
        return acl;
    }

    static gid_t GroupOf(const std::filesystem::path& path) {
        struct stat status;
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        return status.st_gid;
    }

    bool ReplaceAs(const PlainUser& user) const {
        return user.Run([&] {
            return ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps());
        });
    }
};

constexpr char kNoAcls[] = "the file system of the temporary directory has no ACLs";

// The file that a group shares stays that group's, rather than passing to the
// group of whoever wrote it last.
TEST_F(FileProtectionTest, AReplacedFileKeepsItsGroup) {
    const std::optional<gid_t> shared = PlainUser::SecondGroup();
    if (!shared) GTEST_SKIP() << "the user running the tests belongs to no group besides its own";
    const PlainUser user(shared);
    user.Own(home_);
    WriteOldFile(user, *shared, 0660);
    ASSERT_TRUE(ReplaceAs(user));
    EXPECT_EQ(TextOf("VELTRA.INI"), "new");
    EXPECT_EQ(GroupOf(PathOf("VELTRA.INI")), *shared);
    EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0660u);
}

// The writer owns the file but is not in its group, so the new file is in the
// writer's own group. Its members, and the old group's, may do with it only
// what both the old group and everyone else could.
TEST_F(FileProtectionTest, AFileWhoseGroupTheWriterIsNotInGrantsNoNewRights) {
    const PlainUser user;  // not in the second group
    if (!user.IsAnotherUser()) GTEST_SKIP() << "only root can give a file a group its owner is not in";
    struct Case {
        const char* name;
        mode_t before, after;
    };
    const Case cases[] = {
        {"rights of the group alone", 0660, 0600},
        {"what everyone may read", 0664, 0644},
        {"the group held back from what everyone may", 0604, 0600},
        {"set-id bits", 06660, 0600},
    };
    user.Own(home_);
    for (const Case& c : cases) {
        WriteOldFile(user, *PlainUser::SecondGroup(), c.before);
        EXPECT_TRUE(ReplaceAs(user)) << c.name;
        EXPECT_EQ(TextOf("VELTRA.INI"), "new") << c.name;
        EXPECT_EQ(GroupOf(PathOf("VELTRA.INI")), user.OwnGroup()) << c.name;
        EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), c.after) << c.name;
    }
}

TEST_F(FileProtectionTest, AReplacedFileKeepsItsAcl) {
    const std::string acl = AclNamingDaemon(ACL_READ | ACL_WRITE, 0);
    WriteText("VELTRA.INI", "old");
    if (!GiveAcl(PathOf("VELTRA.INI"), kAccessAcl, acl)) GTEST_SKIP() << kNoAcls;
    ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps()));
    EXPECT_EQ(TextOf("VELTRA.INI"), "new");
    EXPECT_EQ(AccessAclOf(PathOf("VELTRA.INI")), acl);
    EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0660u);  // the mask shows as the group's bits
}

// A new file takes its ACL from the directory's default one; the file it
// replaces was made before the directory had that, and keeps having none.
TEST_F(FileProtectionTest, AFileWithoutAnAclTakesNoneFromItsDirectory) {
    WriteText("VELTRA.INI", "old");
    std::filesystem::permissions(PathOf("VELTRA.INI"), std::filesystem::perms(0600));
    if (!GiveAcl(home_, kDefaultAcl, AclNamingDaemon(ACL_READ | ACL_WRITE, 0)))
        GTEST_SKIP() << kNoAcls;
    ASSERT_TRUE(ReplaceFileAtomically(PathOf("VELTRA.INI"), "new", SystemFileReplaceSteps()));
    EXPECT_EQ(TextOf("VELTRA.INI"), "new");
    EXPECT_EQ(AccessAclOf(PathOf("VELTRA.INI")), "");
    EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0600u);
}

// Bits alone cannot hold "daemon" back from what everyone may, as this ACL
// does: without the file's group, and so without its ACL, the file is left
// to its owner.
TEST_F(FileProtectionTest, AFileWithAnAclWhoseGroupTheWriterIsNotInIsLeftToItsOwner) {
    const PlainUser user;
    if (!user.IsAnotherUser()) GTEST_SKIP() << "only root can give a file a group its owner is not in";
    user.Own(home_);
    WriteOldFile(user, *PlainUser::SecondGroup(), 0644);
    if (!GiveAcl(PathOf("VELTRA.INI"), kAccessAcl, AclNamingDaemon(0, ACL_READ)))
        GTEST_SKIP() << kNoAcls;
    ASSERT_TRUE(ReplaceAs(user));
    EXPECT_EQ(TextOf("VELTRA.INI"), "new");
    EXPECT_EQ(GroupOf(PathOf("VELTRA.INI")), user.OwnGroup());
    EXPECT_EQ(AccessAclOf(PathOf("VELTRA.INI")), "");
    EXPECT_EQ(PermissionsOf(PathOf("VELTRA.INI")), 0600u);
}

}  // namespace
}  // namespace veltra
