#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace veltra {

// The user whom file protections hold back: the one running the test, or
// "nobody" when that is root, since root may write any file. Tests of
// protections hand their files to this user and run the code under test as it.
class PlainUser {
public:
    // As root, "nobody" belongs to its own group alone, or also to
    // `secondGroup` when one is given; otherwise the user running the test
    // keeps the groups it has.
    explicit PlainUser(std::optional<gid_t> secondGroup = std::nullopt) {
        if (geteuid() != 0) return;
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr) {
            ADD_FAILURE() << "no user \"nobody\" to run as";
            return;
        }
        uid_ = nobody->pw_uid;
        gid_ = nobody->pw_gid;
        if (secondGroup) groups_.push_back(*secondGroup);
    }

    // A group besides the plain user's own, for files of a shared group: as
    // root the group "users", which root may give any file to; otherwise one
    // that the user running the test belongs to, if it belongs to another.
    static std::optional<gid_t> SecondGroup() {
        if (geteuid() == 0) {
            const group* users = getgrnam("users");
            if (users == nullptr) ADD_FAILURE() << "no group \"users\"";
            return users ? std::optional<gid_t>(users->gr_gid) : std::nullopt;
        }
        std::vector<gid_t> groups(static_cast<std::size_t>(getgroups(0, nullptr)));
        groups.resize(static_cast<std::size_t>(getgroups(static_cast<int>(groups.size()), groups.data())));
        for (const gid_t group : groups) {
            if (group != getegid()) return group;
        }
        return std::nullopt;
    }

    // Whether this user is another than the one running the test (root), so
    // that the test can hand files to it, or keep files of its own from it.
    bool IsAnotherUser() const { return uid_ != geteuid(); }

    // The group that the files this user makes belong to.
    gid_t OwnGroup() const { return gid_; }

    void Own(const std::filesystem::path& path) const {
        if (IsAnotherUser()) {
            EXPECT_EQ(lchown(path.c_str(), uid_, gid_), 0) << path;
        }
    }

    // What `body` returns, run in a child process as this user.
    bool Run(const std::function<bool()>& body) const {
        const pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "no child process";
            return false;
        }
        if (child == 0) {
            if (IsAnotherUser() &&
                (setgroups(groups_.size(), groups_.data()) != 0 || setgid(gid_) != 0 ||
                 setuid(uid_) != 0))
                _exit(2);
            _exit(body() ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << "status " << status;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    uid_t uid_ = geteuid();
    gid_t gid_ = getegid();
    std::vector<gid_t> groups_;  // as root, the groups besides gid_ that Run gives the user
};

}  // namespace veltra
