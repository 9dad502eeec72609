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

    // Opens the file that is to be replaced for writing, without changing it:
    // the open asks the file's own protection, which a rename over it would
    // pass by, and it refuses to wait on a pipe.
    virtual int OpenForWriting(const std::string& path);
    // Creates and opens a new file in `directory` that has no name yet, mode
    // 0600 less the umask. Fails with EOPNOTSUPP where the file system has no
    // such files or no name could be given to one later (see Name).
    virtual int CreateUnnamed(const std::string& directory);
    // Creates and opens a new file from a path ending in "XXXXXX", which it
    // fills in with the name it chose; mode 0600 less the umask. The create is
    // exclusive, so it never opens anything already there, a link included.
    virtual int CreateTemporary(std::string& pathTemplate);
    virtual ssize_t Write(int fd, const char* data, std::size_t size);
    // Cuts the file down to `length` bytes.
    virtual int Truncate(int fd, off_t length);
    // Waits until what was written is on the disk.
    virtual int Flush(int fd);
    // Gives the unnamed file open as `fd` the name `path`; EEXIST when
    // something has that name already.
    virtual int Name(int fd, const std::string& path);
    // Puts `from` in the place of `to` in one step.
    virtual int Rename(const std::string& from, const std::string& to);
};

// The plain system calls.
FileReplaceSteps& SystemFileReplaceSteps();

}  // namespace veltra
