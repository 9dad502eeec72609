// The steps of a file replacement on Windows: the C run time's descriptors for
// the temporary file, and the system's own replacement for the last step
// (move_into_place.h). Paths are UTF-8, as everywhere in the program. A step
// that another program's hold on a file refuses for the moment fails with EBUSY.
#include "file_replace_steps.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>

#include "move_into_place.h"
#include "wide_text.h"
#include "win32.h"

namespace veltra {

int FileReplaceSteps::CreateTemporary(std::string& pathTemplate) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand choose(std::random_device{}());
    const std::size_t suffix = pathTemplate.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = suffix; i < pathTemplate.size(); ++i) {
            pathTemplate[i] = kLetters[choose() % (sizeof kLetters - 1)];
        }
        int fd = -1;
        // Exclusive, so that nothing already there is ever opened; held
        // without leave to delete it, which marks it as a living writer's.
        const errno_t error =
            _wsopen_s(&fd, WideText(pathTemplate).c_str(),
                      _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
                      _S_IREAD | _S_IWRITE);
        if (error == 0) return fd;
        errno = error;
        if (error != EEXIST) return -1;
    }
    return -1;
}

int FileReplaceSteps::OpenForWriting(const std::string& path) {
    int fd = -1;
    // Others may go on reading and replacing it meanwhile, as on Linux.
    const errno_t error = _wsopen_s(&fd, WideText(path).c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                                    _SH_DENYNO, 0);
    if (error == 0) return fd;
    // A program that holds the file open without leave to write (a virus
    // scanner, an indexer) refuses the open for the moment (EBUSY); the file's
    // own protection refuses it for good (EACCES).
    const unsigned long systemError = _doserrno;
    const bool held = systemError == ERROR_SHARING_VIOLATION || systemError == ERROR_LOCK_VIOLATION;
    errno = held ? EBUSY : error;
    return -1;
}

// Windows has no unnamed files: the temporary file has its name from the start.
int FileReplaceSteps::CreateUnnamed(const std::string&) {
    errno = EOPNOTSUPP;
    return -1;
}

int FileReplaceSteps::Name(int, const std::string&) {
    errno = EOPNOTSUPP;
    return -1;
}

int FileReplaceSteps::Truncate(int fd, off_t length) { return _chsize_s(fd, length) == 0 ? 0 : -1; }

ssize_t FileReplaceSteps::Write(int fd, const char* data, std::size_t size) {
    return _write(fd, data, static_cast<unsigned>(size));
}

int FileReplaceSteps::Flush(int fd) { return _commit(fd); }

int FileReplaceSteps::Rename(const std::string& from, const std::string& to) {
    return MoveIntoPlace(WideText(from), WideText(to), SystemMoveCalls());
}

FileReplaceSteps& SystemFileReplaceSteps() {
    static FileReplaceSteps steps;
    return steps;
}

}  // namespace veltra
