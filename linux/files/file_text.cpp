#include "file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "open_file.h"
#include "read_whole.h"

namespace veltra {

const char kSystemLineEnd[] = "\n";

std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::size_t room) {
    // O_NONBLOCK keeps the open itself from waiting on a pipe; it does not
    // change how a regular file reads.
    const OpenFile opened{open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (opened.fd < 0) {
        if (errno == ENOENT) return std::string();
        return std::nullopt;
    }
    struct stat status;
    if (fstat(opened.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    return ReadWhole(static_cast<std::size_t>(status.st_size), room,
                     [&](char* buffer, std::size_t size) -> std::ptrdiff_t {
                         for (;;) {
                             const ssize_t count = read(opened.fd, buffer, size);
                             if (count >= 0 || errno != EINTR) return count;
                         }
                     });
}

}  // namespace veltra
