#pragma once

#include <sys/types.h>

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace veltra {

// The saver that the watcher starts: `veltra /s`, this very program (its
// /proc/self/exe, not a name looked up in PATH), as a child that the kernel
// ends with SIGTERM when the watcher ends, however it ends.
class SaverChild {
public:
    // `ended` is called from the event loop once the child has ended.
    explicit SaverChild(std::function<void()> ended) : ended_(std::move(ended)) {}
    ~SaverChild();
    SaverChild(const SaverChild&) = delete;
    SaverChild& operator=(const SaverChild&) = delete;

    // Starts the saver; false, with one line on standard error, when it could not be.
    bool Start();
    bool Runs() const { return pid_ > 0; }

private:
    void Reap();

    std::function<void()> ended_;
    pid_t pid_ = -1;
    int pidfd_ = -1;  // readable once the child has ended
    std::unique_ptr<QSocketNotifier> endNotice_;
};

}  // namespace veltra
