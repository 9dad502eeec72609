#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace veltra {

// The user whom file protections hold back: the one running the test, or
// "nobody" when that is root, since root may write any file. Tests of
// protections hand their files to this user and run the code under test as it.
class PlainUser {
public:
    PlainUser() {
        if (geteuid() != 0) return;
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr) {
            ADD_FAILURE() << "no user \"nobody\" to run as";
            return;
        }
        uid_ = nobody->pw_uid;
        gid_ = nobody->pw_gid;
    }

    // Whether this user is another than the one running the test (root), so
    // that the test can hand files to it, or keep files of its own from it.
    bool IsAnotherUser() const { return uid_ != geteuid(); }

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
                (setgroups(0, nullptr) != 0 || setgid(gid_) != 0 || setuid(uid_) != 0))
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
};

}  // namespace veltra
