// The steps of a file replacement on Windows: the C run time's descriptors for
// the temporary file, and the system's own replacement for the last step
// (move_into_place.h). A step that another program's hold on a file refuses
// for the moment fails with EBUSY.
#include "file_replace_steps.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>

#include "move_into_place.h"
#include "wide_text.h"
#include "win32.h"

namespace veltra {

int FileReplaceSteps::OpenForWriting(const std::string& path) {
    int fd = -1;
    // Others may go on reading and replacing it meanwhile, as on Linux.
    const errno_t error = _wsopen_s(&fd, WideText(path).c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                                    _SH_DENYNO, 0);
    if (error == 0) return fd;
    // A program that holds the file open without leave to write (a virus
    // scanner, an indexer) refuses the open for the moment (EBUSY); the file's
    // own protection refuses it for good (EACCES), and so does a folder.
    const unsigned long systemError = _doserrno;
    const bool held = systemError == ERROR_SHARING_VIOLATION || systemError == ERROR_LOCK_VIOLATION;
    errno = held ? EBUSY : error;
    return -1;
}

bool FileReplaceSteps::IsRegularFile(int fd) {
    struct _stat64 status;
    return _fstat64(fd, &status) == 0 && (status.st_mode & _S_IFREG);
}

// The last step, ReplaceFileW, gives the new file the old one's attributes
// and access rules itself.
bool FileReplaceSteps::CopyProtection(int, int) { return true; }

int FileReplaceSteps::CreateTemporary(const std::string& path) {
    int fd = -1;
    // Held without leave to delete it, which marks it as a living writer's.
    const errno_t error =
        _wsopen_s(&fd, WideText(path).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                  _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (error == 0) return fd;
    errno = error;
    return -1;
}

// Every file on Windows has a name from its creation.
UnnamedFiles* FileReplaceSteps::Unnamed() { return nullptr; }

std::int64_t FileReplaceSteps::Write(int fd, const char* data, std::size_t size) {
    return _write(fd, data, static_cast<unsigned>(size));
}

int FileReplaceSteps::Truncate(int fd, std::int64_t length) { return _chsize_s(fd, length) == 0 ? 0 : -1; }

int FileReplaceSteps::Flush(int fd) { return _commit(fd); }

// The system's replacement needs the new file closed.
int FileReplaceSteps::Rename(int& fd, const std::string& from, const std::string& to) {
    if (fd >= 0) Close(fd);
    fd = -1;
    return MoveIntoPlace(WideText(from), WideText(to), SystemMoveCalls());
}

// A writer keeps its temporary file open without leave to delete it, so the
// one that can be deleted is a killed writer's.
void FileReplaceSteps::RemoveIfDead(const std::string& path) { DeleteFileW(WideText(path).c_str()); }

void FileReplaceSteps::Close(int fd) { _close(fd); }

FileReplaceSteps& SystemFileReplaceSteps() {
    static FileReplaceSteps steps;
    return steps;
}

}  // namespace veltra
