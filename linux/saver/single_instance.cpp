#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace veltra {
namespace {

// The lock file as an open descriptor, or -1 when it is not this user's own
// private plain file. O_NOFOLLOW: in a shared temporary directory the name may
// have been planted as a link to some other file; a second hard link would
// be a file planted in the same way.
int OpenPrivateFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != getuid() ||
        status.st_nlink != 1) {
        close(fd);
        return -1;
    }
    return fd;
}

// A runtime directory in which no one else can plant, remove or replace the
// lock file: the user's own, writable by no one else.
bool IsPrivateDirectory(const char* path) {
    struct stat status {};
    return path[0] == '/' && stat(path, &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == getuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

SingleInstance::SingleInstance() : SingleInstance(ThisUsersSocketName(), LockFileCandidates()) {}

SingleInstance::SingleInstance(const std::string& socketName,
                               const std::vector<std::string>& lockFiles) {
    if (!socketName.empty() && TakeSocket(socketName)) return;
    TakeLockFile(lockFiles);
}

bool SingleInstance::TakeSocket(const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Abstract: the name starts with a NUL and lives in no file system.
    const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.data(), length);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    // A holder that has just ended lets go between a refused bind and the
    // connect: the next try takes the name.
    for (int tried = 0; tried < 3; ++tried) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        // Nothing accepts: each start that asks whose the name is leaves a
        // connection in the queue until this one ends, and the queue takes
        // thousands (with room for one, the third start would wait for good).
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
            listen(fd, SOMAXCONN) == 0) {
            fd_ = fd;
            return true;
        }
        const bool taken = errno == EADDRINUSE;
        close(fd);
        if (!taken) return false;
        // Whose it is: the kernel says who listens, which no one can feign.
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (probe < 0) return false;
        ucred peer{};
        socklen_t peerSize = sizeof peer;
        const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                               getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0;
        close(probe);
        if (!connected) continue;
        if (peer.uid != getuid()) {
            std::cerr << "veltra: another user holds the lock's name @" << name
                      << "; a lock file stands in for it\n";
            return false;
        }
        anotherRuns_ = true;
        return true;
    }
    return false;
}

void SingleInstance::TakeLockFile(const std::vector<std::string>& lockFiles) {
    for (const std::string& file : lockFiles) {
        const int fd = OpenPrivateFile(file);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
        } else if (errno == EWOULDBLOCK) {
            anotherRuns_ = true;
            close(fd);
        } else {
            close(fd);  // a file system without locks guards nothing
            continue;
        }
        return;
    }
    std::cerr << "veltra: no private lock file could be used, so nothing keeps a second "
                 "instance from running beside this one\n";
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) close(fd_);
}

std::string SingleInstance::ThisUsersSocketName() {
    std::string name = "veltra-" + std::to_string(getuid());
    if (const char* session = std::getenv("VELTRA_TEST_SESSION"); session && *session)
        name += std::string("-") + session;
    return name;
}

std::vector<std::string> SingleInstance::LockFileCandidates() {
    std::vector<std::string> candidates;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && IsPrivateDirectory(runtime)) candidates.push_back(std::string(runtime) + "/veltra.lock");
    std::error_code ignored;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(ignored);
    if (temporary.empty()) temporary = "/tmp";
    candidates.push_back((temporary / ("veltra-" + std::to_string(getuid()) + ".lock")).string());
    return candidates;
}

}  // namespace veltra
