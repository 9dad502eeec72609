#pragma once

#include <unistd.h>

namespace veltra {

// A file descriptor that is closed on every way out of the scope that holds it.
struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd >= 0) close(fd);
    }

    const int fd;
};

}  // namespace veltra
