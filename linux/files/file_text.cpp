#include "file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "open_file.h"

namespace veltra {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    // O_NONBLOCK keeps the open itself from waiting on a pipe; it does not
    // change how a regular file reads.
    const OpenFile opened{open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (opened.fd < 0) {
        if (errno == ENOENT) return std::string();
        return std::nullopt;
    }
    struct stat status;
    if (fstat(opened.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(opened.fd, buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
}

}  // namespace veltra
