/*
 * Passes each step straight to one POSIX call, whose result the caller gets unchanged.
 */
#include "file_replace_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace veltra {

int FileReplaceSteps::CreateTemporary(std::string& pathTemplate) {
    // mkostemp puts the chosen name into the caller's own string, which must end in XXXXXX.
    return mkostemp(pathTemplate.data(), O_CLOEXEC);
}

ssize_t FileReplaceSteps::Write(int fd, const char* data, std::size_t size) {
    return write(fd, data, size);
}

int FileReplaceSteps::Flush(int fd) { return fsync(fd); }

int FileReplaceSteps::Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str());
}

FileReplaceSteps& SystemFileReplaceSteps() {
    static FileReplaceSteps steps;
    return steps;
}

}  // namespace veltra
