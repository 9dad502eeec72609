#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace veltra {

// The steps by which a file's contents are replaced, each one system call that
// can fail. Production uses this class as it is; a test derives from it and
// makes one step fail to see that the old file survives.
class FileReplaceSteps {
public:
    virtual ~FileReplaceSteps() = default;

    // Creates and opens a new file from a path ending in "XXXXXX", which it
    // fills in with the name it chose; mode 0600 less the umask. The create is
    // exclusive, so it never opens anything already there, a link included.
    virtual int CreateTemporary(std::string& pathTemplate);
    virtual ssize_t Write(int fd, const char* data, std::size_t size);
    // Waits until what was written is on the disk.
    virtual int Flush(int fd);
    // Puts `from` in the place of `to` in one step.
    virtual int Rename(const std::string& from, const std::string& to);
};

// The plain system calls.
FileReplaceSteps& SystemFileReplaceSteps();

}  // namespace veltra
