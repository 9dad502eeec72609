#pragma once

#include <cerrno>

#include "file_replace_steps.h"

namespace veltra {

// Replace steps for tests: the system calls, except that one chosen step fails
// with an I/O error at its n-th call.
class FailingReplaceSteps : public FileReplaceSteps, public UnnamedFiles {
public:
    enum class Step {
        OpenForWriting,
        CreateUnnamed,
        CreateTemporary,
        Write,
        Truncate,
        Flush,
        Name,
        Rename,
    };

    explicit FailingReplaceSteps(Step step, int failingCall = 1)
        : step_(step), failingCall_(failingCall) {}

    int OpenForWriting(const std::string& path) override {
        return Fails(Step::OpenForWriting) ? -1 : FileReplaceSteps::OpenForWriting(path);
    }
    int CreateTemporary(const std::string& path) override {
        return Fails(Step::CreateTemporary) ? -1 : FileReplaceSteps::CreateTemporary(path);
    }
    // The system's unnamed files, failing as chosen too; none where it has none.
    UnnamedFiles* Unnamed() override { return FileReplaceSteps::Unnamed() ? this : nullptr; }
    int CreateUnnamed(const std::string& directory) override {
        return Fails(Step::CreateUnnamed) ? -1 : FileReplaceSteps::Unnamed()->CreateUnnamed(directory);
    }
    int Name(int fd, const std::string& path) override {
        return Fails(Step::Name) ? -1 : FileReplaceSteps::Unnamed()->Name(fd, path);
    }
    std::int64_t Write(int fd, const char* data, std::size_t size) override {
        return Fails(Step::Write) ? -1 : FileReplaceSteps::Write(fd, data, size);
    }
    int Truncate(int fd, std::int64_t length) override {
        return Fails(Step::Truncate) ? -1 : FileReplaceSteps::Truncate(fd, length);
    }
    int Flush(int fd) override { return Fails(Step::Flush) ? -1 : FileReplaceSteps::Flush(fd); }
    int Rename(int& fd, const std::string& from, const std::string& to) override {
        return Fails(Step::Rename) ? -1 : FileReplaceSteps::Rename(fd, from, to);
    }

private:
    bool Fails(Step step) {
        if (step != step_ || ++calls_ != failingCall_) return false;
        errno = EIO;
        return true;
    }

    Step step_;
    int failingCall_;
    int calls_ = 0;
};

}  // namespace veltra
