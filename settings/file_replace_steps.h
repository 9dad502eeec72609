#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace veltra {

// Files that a system can make without a name and name once they are
// complete, so that a writer killed half way leaves nothing behind.
class UnnamedFiles {
public:
    virtual ~UnnamedFiles() = default;

    // Creates and opens a new file in `directory` that has no name yet, mode
    // 0600 less the umask, held as a living writer's. Fails with EOPNOTSUPP
    // where the file system has no such files, or no name could be given to
    // one later.
    virtual int CreateUnnamed(const std::string& directory) = 0;
    // Gives the unnamed file open as `fd` the name `path`; EEXIST when
    // something has that name already.
    virtual int Name(int fd, const std::string& path) = 0;
};

// The steps by which a file's contents are replaced (atomic_file_replace.h),
// each one call to the system that can fail, on descriptors of the system's C
// run time. Paths are UTF-8; a failure returns -1 (or false) and says why in
// errno. Each system defines them for its own files; production uses the
// class as it is, and a test derives from it and makes one step fail to see
// that the old file survives.
class FileReplaceSteps {
public:
    virtual ~FileReplaceSteps() = default;

    // Opens the file that is to be replaced for writing, without changing it:
    // the open asks the file's own protection, which a rename over it would
    // pass by. ENOENT when nothing is there; EBUSY when another program holds
    // the file for the moment, so that another try may succeed.
    virtual int OpenForWriting(const std::string& path);
    // Whether the file open as `fd` is a plain file, not a folder or a device.
    virtual bool IsRegularFile(int fd);
    // Gives the new file open as `to` what it must keep of the old one's
    // protection, open as `from`, where the last step does not keep it itself.
    virtual bool CopyProtection(int from, int to);
    // Creates and opens a new file `path`, mode 0600 less the umask, held as a
    // living writer's. The create is exclusive: it never opens anything
    // already there, a link included, and fails with EEXIST instead.
    virtual int CreateTemporary(const std::string& path);
    // The system's files without a name, or null where it has none.
    virtual UnnamedFiles* Unnamed();
    // How many bytes of `data` went into the file, or -1.
    virtual std::int64_t Write(int fd, const char* data, std::size_t size);
    // Cuts the file down to `length` bytes.
    virtual int Truncate(int fd, std::int64_t length);
    // Waits until what was written is on the disk.
    virtual int Flush(int fd);
    // Puts the complete file `from`, open as `fd`, in the place of `to` in one
    // step that lasts through a crash. A system that cannot move an open file
    // closes `fd` first and sets it to -1; EBUSY when another program held one
    // of the files for the moment.
    virtual int Rename(int& fd, const std::string& from, const std::string& to);
    // Removes `path`, a temporary file of a writer of the same file, when no
    // living writer holds it and it is the user's own plain file.
    virtual void RemoveIfDead(const std::string& path);
    virtual void Close(int fd);
};

// The plain system calls.
FileReplaceSteps& SystemFileReplaceSteps();

}  // namespace veltra
